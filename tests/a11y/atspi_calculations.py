#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
"""Does the program's calculations through AT-SPI alone, as a screen reader's
user does them: inputs are set through the EditableText interface, buttons,
check boxes and tabs are pressed through their Action interface, the date
entry dialog and the messages are answered the same way, and the results are
read back through the Text interface. No X input event is sent. This client
is single-threaded, as many are: a call that opened a message before
returning would hold it until the call timed out.

Every result must equal the core's: the expected texts come from the table
of window texts that the core's own test checks (tests/figures/window_texts.tsv).

Usage: atspi_calculations.py PROGRAM WINDOW_TEXTS. Exit codes: 0 passed,
1 failed, 77 skipped (the AT-SPI bus cannot start here).
"""

import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_names import TITULO, aplicacao_do_processo, ate, ligar_acessibilidade, percorrer  # noqa: E402

PRAZO = 10  # seconds to wait for any one sign

# The stardate page's note on a fictional year before the reference.
ANO_INFERIOR = "Ano inferior ao de referência (2324)!"


class Falha(Exception):
    pass


def tabela(caminho):
    """The rows of the window texts: kind -> list of (inputs, outputs)."""
    linhas = {}
    with open(caminho, encoding="utf-8") as arquivo:
        for linha in arquivo:
            linha = linha.rstrip("\n")
            if not linha or linha.startswith("#"):
                continue
            campos = linha.split("\t")
            igual = campos.index("=")
            linhas.setdefault(campos[0], []).append((campos[1:igual], campos[igual + 1:]))
    return linhas


def linha(linhas, tipo, entradas):
    for e, s in linhas[tipo]:
        if e == entradas:
            return s
    raise Falha(f"no row {tipo} {entradas} in the window texts")


def esperar(condicao, o_que, prazo=PRAZO):
    resultado = ate(condicao, prazo, 0.1)
    if not resultado:
        raise Falha(f"timed out waiting for {o_que}")
    return resultado


def mostrando(objeto):
    return objeto.get_state_set().contains(Atspi.StateType.SHOWING)


def habilitado(objeto):
    return objeto.get_state_set().contains(Atspi.StateType.ENABLED)


def achar(raiz, papel, nome):
    """The showing object of that role and name under `raiz`, or None."""
    for objeto, _ in percorrer(raiz):
        if objeto.get_role_name() == papel and objeto.get_name() == nome and mostrando(objeto):
            return objeto
    return None


def objeto(raiz, papel, nome):
    return esperar(lambda: achar(raiz, papel, nome), f"a showing {papel} {nome!r}")


def texto(obj):
    return obj.get_text(0, -1)


def acionar(obj, acao=None):
    """Runs the object's action named `acao`, or its first one (press,
    toggle, switch to the tab)."""
    nomes = [obj.get_action_name(i) for i in range(obj.get_n_actions())]
    if not nomes or (acao is not None and acao not in nomes):
        raise Falha(f"the {obj.get_role_name()} {obj.get_name()!r} has no action {acao or ''}")
    try:
        feito = obj.do_action(nomes.index(acao) if acao is not None else 0)
    except GLib.Error as erro:  # no answer within the bus's timeout
        raise Falha(f"the action of {obj.get_name()!r} did not return: {erro.message}") from None
    if not feito:
        raise Falha(f"the action {obj.get_action_name(0)!r} of {obj.get_name()!r} failed")


def escrever(obj, valor):
    try:
        feito = obj.set_text_contents(valor)
    except GLib.Error as erro:
        raise Falha(f"the text of {obj.get_name()!r} cannot be set: {erro.message}") from None
    if not feito:
        raise Falha(f"the text of {obj.get_name()!r} cannot be set")


def conferir(obj, esperado, o_que):
    """Waits until the object's text is the expected one."""
    try:
        esperar(lambda: texto(obj) == esperado, o_que, prazo=5)
    except Falha:
        raise Falha(f"{o_que}: {texto(obj)!r}, the core gives {esperado!r}") from None
    print(f"  {o_que}: {esperado}")


def aba(janela, nome):
    acionar(objeto(janela, "page tab", nome))
    esperar(lambda: any(o.get_role_name() == "page tab list" and o.get_name() == nome
                        for o, _ in percorrer(janela)), f"the tab {nome!r} selected")


def janela_de(app, papel, nome):
    """A window of the program (the main one, a dialog, a message) by its title."""
    def procurar():
        for i in range(app.get_child_count()):
            filho = app.get_child_at_index(i)
            if filho is not None and filho.get_role_name() == papel and \
                    filho.get_name() == nome and mostrando(filho):
                return filho
        return None
    return esperar(procurar, f"the {papel} {nome!r}")


def fechada(app, janela):
    def sumiu():
        for i in range(app.get_child_count()):
            filho = app.get_child_at_index(i)
            if filho is not None and filho == janela and mostrando(filho):
                return False
        return True
    esperar(sumiu, f"{janela.get_name()!r} to close")


def responder_mensagem(app, titulo, esperado):
    """Reads the message box titled `titulo` and presses its Ok button."""
    caixa = janela_de(app, "alert", titulo)
    textos = [o.get_name() for o, _ in percorrer(caixa) if o.get_role_name() == "label"]
    if esperado not in textos:
        raise Falha(f"the message {titulo!r} says {textos!r}, not {esperado!r}")
    print(f"  message {titulo!r}: {esperado!r}")
    acionar(objeto(caixa, "push button", "Ok"))
    fechada(app, caixa)


def dialogo_de_data(app, titulo, entradas):
    """Answers the date entry dialog: each entry set and confirmed with OK;
    all but the last are refused with a message, answered in turn."""
    dialogo = janela_de(app, "dialog", titulo)
    campo = objeto(dialogo, "text", "Especifique a nova data")
    for valor, recusa in entradas:
        escrever(campo, valor)
        acionar(objeto(dialogo, "push button", "OK"))
        if recusa:
            responder_mensagem(app, "Erro", recusa)
    fechada(app, dialogo)


def calculos(app, janela, linhas):
    print("-- Data Estelar: manual mode")
    editar = objeto(janela, "push button", "Ajustar data e hora manualmente")
    esperar(lambda: habilitado(objeto(janela, "push button",
                                      "Calcular data convencional a partir da data estelar")),
            "the first tick")
    acionar(editar)
    data = objeto(janela, "spin button", "Data")
    hora = objeto(janela, "spin button", "Hora")
    ajustar = objeto(janela, "push button", "Ajustar data e hora automaticamente")
    esperar(lambda: habilitado(data) and habilitado(hora) and habilitado(ajustar) and
            not habilitado(editar), "manual mode: pickers and the clock button enabled")
    print("  the pickers are enabled, the clock is stopped")

    print("-- Data Estelar: the date's calendar")
    def expandida():
        return data.get_state_set().contains(Atspi.StateType.EXPANDED)
    if not data.get_state_set().contains(Atspi.StateType.EXPANDABLE) or expandida():
        raise Falha("the date picker does not say that it has a closed calendar")
    antes = texto(data)
    acionar(data, "ShowMenu")
    esperar(expandida, "the calendar to open")
    print("  ShowMenu opens the calendar")
    acionar(data, "ShowMenu")
    esperar(lambda: not expandida(), "the calendar to close")
    conferir(data, antes, "date, unchanged")

    print("-- Data Estelar: from a Julian day")
    [nova_data] = linha(linhas, "juliano", ["04/02/2024", "2.460.346"])
    acionar(objeto(janela, "push button", "Calcular data convencional a partir do dia juliano"))
    dialogo_de_data(app, "Dia Juliano", [("2.460.346", None)])
    conferir(data, nova_data, "date")
    conferir(objeto(janela, "text", "Dia Juliano"), "2.460.346", "Julian day")

    print("-- Data Estelar: from a stardate")
    [recusa] = linha(linhas, "estelar", ["04/02/2024", "12:00:00", "6034,5"])
    nova_data, nova_hora = linha(linhas, "estelar", ["04/02/2024", "12:00:00", "60346,250"])
    acionar(objeto(janela, "push button", "Calcular data convencional a partir da data estelar"))
    dialogo_de_data(app, "Data Estelar",
                    [("6034,5", recusa.lstrip("!").replace("\\r", "\n")), ("60346,250", None)])
    conferir(data, nova_data, "date")
    conferir(hora, nova_hora, "time")
    conferir(objeto(janela, "text", "Data Estelar"), "60346,250", "stardate")

    print("-- Data Estelar: the fictional switch")
    [data_antiga] = linha(linhas, "juliano", ["04/02/2024", "2361222"])
    acionar(objeto(janela, "push button", "Calcular data convencional a partir do dia juliano"))
    dialogo_de_data(app, "Dia Juliano", [("2361222", None)])
    conferir(data, data_antiga, "date")
    dia_juliano = objeto(janela, "text", "Dia Juliano")
    juliano_antes = texto(dia_juliano)
    opcao = objeto(janela, "check box", "Calcular data ficcional")
    # The toggle answers at once; then the page switches, and a year before
    # 2324 brings its message, which this client can only read once its call
    # has returned.
    acionar(opcao)
    responder_mensagem(app, "Informação", ANO_INFERIOR)
    dia, mes, ano = data_antiga.split("/")
    conferir(data, f"{dia}/{mes}/{int(ano) + 350}", "date 350 years on")
    esperar(lambda: not habilitado(dia_juliano) and texto(dia_juliano) == "",
            "the Julian day emptied and disabled")
    print("  the Julian day is empty and disabled")
    acionar(opcao)
    conferir(data, data_antiga, "date back")
    conferir(dia_juliano, juliano_antes, "Julian day")
    esperar(lambda: habilitado(dia_juliano), "the Julian day enabled")

    print("-- Data Estelar: the pickers set with the fictional switch on")
    acionar(opcao)
    responder_mensagem(app, "Informação", ANO_INFERIOR)
    # Each picker's new text answers at once; then the page is recalculated,
    # and the year before 2324 brings its message.
    [estelar] = linha(linhas, "ficcional", ["04/07/2300", "12:00"])
    escrever(data, "04/07/2300")
    responder_mensagem(app, "Informação", ANO_INFERIOR)
    conferir(data, "04/07/2300", "date")
    escrever(hora, "12:00:00")
    responder_mensagem(app, "Informação", ANO_INFERIOR)
    conferir(hora, "12:00:00", "time")
    conferir(objeto(janela, "text", "Data Estelar"), estelar, "fictional stardate")
    acionar(opcao)
    conferir(data, "04/07/1950", "date back")

    aba(janela, "Dobra Espacial")
    print("-- Dobra Espacial / FDT")
    tempo, multiplo, real = linha(linhas, "fdt", ["2", "10"])
    fator = objeto(janela, "text", "Fator de Dobra")
    escrever(fator, "2")
    escrever(objeto(janela, "text", "Distância (a.l)"), "10")
    conferir(objeto(janela, "text", "Tempo"), tempo, "time")
    conferir(objeto(janela, "text", 'Velocidade (em múltiplos de "c")'), multiplo, "speed")
    conferir(objeto(janela, "text", "Velocidade (em km/s)"), real, "speed in km/s")

    # A factor out of range: the call returns, then the message shows; once
    # it is answered the factor is reset. The outputs for 10 are those of any
    # distance but 0.
    [recusa] = linha(linhas, "fdt", ["11", "1"])
    tempo, multiplo, real = linha(linhas, "fdt", ["10", "5"])
    escrever(fator, "11")
    responder_mensagem(app, "Erro", recusa.lstrip("!"))
    conferir(fator, "10", "factor reset")
    conferir(objeto(janela, "text", "Tempo"), tempo, "time")
    conferir(objeto(janela, "text", 'Velocidade (em múltiplos de "c")'), multiplo, "speed")

    aba(janela, "FTD")
    print("-- Dobra Espacial / FTD")
    entradas = ["9", "1,5", "0", "0", "0"]
    [distancia] = linha(linhas, "ftd", entradas)
    for nome, valor in zip(["Fator de Dobra", "Anos", "Dias", "Horas", "Minutos"], entradas):
        escrever(objeto(janela, "text", nome), valor)
    conferir(objeto(janela, "text", "Distância (a.l)"), distancia, "distance")

    aba(janela, "DTF")
    print("-- Dobra Espacial / DTF")
    entradas = ["213", "1", "0", "0", "0"]
    [fator] = linha(linhas, "dtf", entradas)
    for nome, valor in zip(["Distância (a.l)", "Anos", "Dias", "Horas", "Minutos"], entradas):
        escrever(objeto(janela, "text", nome), valor)
    conferir(objeto(janela, "text", "Fator de Dobra"), fator, "factor")

    aba(janela, "Distâncias")
    print("-- Distâncias")
    parsecs, ua, km = linha(linhas, "distancia", ["106"])
    escrever(objeto(janela, "text", "Distância (a.l)"), "106")
    conferir(objeto(janela, "text", "Dist. (parsec)"), parsecs, "parsecs")
    conferir(objeto(janela, "text", "Dist. (U.A)"), ua, "AU")
    conferir(objeto(janela, "text", "Dist. (km)"), km, "km")


def main():
    programa, textos = sys.argv[1], sys.argv[2]
    linhas = tabela(textos)
    ligar_acessibilidade()
    Atspi.init()
    # The texts of the table are those of pt-BR: "2.460.346", "60346,250".
    processo = subprocess.Popen([programa], env=dict(os.environ, QT_QPA_PLATFORM="xcb",
                                                      LANG="pt_BR.UTF-8", LC_ALL="pt_BR.UTF-8"))
    try:
        app = aplicacao_do_processo(processo.pid, 30)
        if app is None:
            print(f"FAIL: no window named {TITULO!r} of process {processo.pid} on the AT-SPI bus")
            return 1
        janela = janela_de(app, "frame", TITULO)
        calculos(app, janela, linhas)
    except Falha as falha:
        print(f"FAIL: {falha}")
        return 1
    finally:
        processo.terminate()
        processo.wait(10)
    print("Every calculation works through AT-SPI alone.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
