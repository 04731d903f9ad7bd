#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
"""Reads the program's accessibility tree through AT-SPI, as a screen reader
does, and checks that the names and roles reach it.

Usage: atspi_names.py PROGRAM. Needs a display and a session bus on which the
AT-SPI bus can be started. Exit codes: 0 passed, 1 failed, 77 skipped (the
AT-SPI bus cannot start here).
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

TITULO = "Calculadora Zendralítica"

# The long date, as the first clock tick writes it ("Sexta-feira, 17 de maio
# de 2024."): its label is named by its text.
DATA_POR_EXTENSO = re.compile(r"^[A-ZÀ-Ý][a-zà-ÿ]+(-feira)?, \d{1,2} de [a-zç]+ de \d{4}\.$")

# What a screen reader is told about each control of the page "Data Estelar":
# (role, name).
PAGINA_DATA = [
    ("page tab", "Data Estelar"),
    ("check box", "Calcular data ficcional"),
    ("spin button", "Data"),
    ("push button", "Ajustar data e hora automaticamente"),
    ("spin button", "Hora"),
    ("push button", "Ajustar data e hora manualmente"),
    ("text", "Dia Juliano"),
    ("push button", "Calcular data convencional a partir do dia juliano"),
    ("text", "Data Estelar"),
    ("push button", "Calcular data convencional a partir da data estelar"),
]


def pular(motivo):
    print(f"SKIP: {motivo}")
    sys.exit(77)


def ligar_acessibilidade():
    """Starts the AT-SPI bus and turns accessibility on, as a screen reader
    does when it starts."""
    try:
        sessao = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        sessao.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                         None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
        for propriedade in ("IsEnabled", "ScreenReaderEnabled"):
            sessao.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                             "Set",
                             GLib.Variant("(ssv)", ("org.a11y.Status", propriedade,
                                                    GLib.Variant("b", True))),
                             None, Gio.DBusCallFlags.NONE, 10000, None)
    except GLib.Error as erro:
        pular(f"the AT-SPI bus cannot start on this session bus: {erro.message}")


def ate(condicao, prazo, intervalo=0.2):
    """Asks condicao until it gives a true value, which it returns, or until
    prazo seconds have passed (None): the one deadline poll of these checks."""
    fim = time.monotonic() + prazo
    while True:
        resultado = condicao()
        if resultado:
            return resultado
        if time.monotonic() >= fim:
            return None
        time.sleep(intervalo)


def aplicacao_do_processo(pid, prazo):
    def achar():
        area = Atspi.get_desktop(0)
        for i in range(area.get_child_count()):
            app = area.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                for j in range(app.get_child_count()):
                    janela = app.get_child_at_index(j)
                    if janela is not None and janela.get_name() == TITULO:
                        return app
        return None
    return ate(achar, prazo)


def esperar_data_por_extenso(janela, prazo):
    return bool(ate(lambda: any(objeto.get_role_name() == "label"
                                and DATA_POR_EXTENSO.match(objeto.get_name())
                                for objeto, _ in percorrer(janela)), prazo))


def abas_de(lista):
    return [lista.get_child_at_index(i) for i in range(lista.get_child_count())
            if lista.get_child_at_index(i).get_role_name() == "page tab"]


def listas_de_abas(janela):
    return [o for o, _ in percorrer(janela) if o.get_role_name() == "page tab list"
            and o.get_state_set().contains(Atspi.StateType.SHOWING)]


def selecionar(aba, prazo=10):
    """Presses the tab through its action; its tab list then bears its name."""
    if aba.get_n_actions() == 0:
        return False
    aba.do_action(0)
    return bool(ate(lambda: aba.get_parent().get_name() == aba.get_name(), prazo, 0.1))


def conferir(janela, vistos):
    """Lists what is showing and returns the focusable objects without a name."""
    falhas = []
    for objeto, caminho in percorrer(janela):
        estados = objeto.get_state_set()
        if not estados.contains(Atspi.StateType.SHOWING):
            continue
        papel, nome = objeto.get_role_name(), objeto.get_name()
        vistos.append((papel, nome))
        somente_leitura = papel == "text" and estados.contains(Atspi.StateType.READ_ONLY)
        print(f"  {papel:<14} {nome!r}" + (" (somente leitura)" if somente_leitura else "") +
              ("" if estados.contains(Atspi.StateType.ENABLED) else " (desabilitado)"))
        if estados.contains(Atspi.StateType.FOCUSABLE) and not nome:
            falhas.append(f"a focusable {papel!r} without a name, inside " +
                          " / ".join(f"{c.get_role_name()} {c.get_name()!r}"
                                     for c in caminho[-3:]))
    return falhas


def percorrer(objeto, caminho=()):
    yield objeto, caminho
    for i in range(objeto.get_child_count()):
        filho = objeto.get_child_at_index(i)
        if filho is not None:
            yield from percorrer(filho, caminho + (objeto,))


def main():
    programa = sys.argv[1]
    ligar_acessibilidade()
    Atspi.init()
    processo = subprocess.Popen([programa], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    falhas = []
    try:
        app = aplicacao_do_processo(processo.pid, 30)
        if app is None:
            print(f"FAIL: no window named {TITULO!r} of process {processo.pid} on the AT-SPI bus")
            return 1
        janela = next(app.get_child_at_index(j) for j in range(app.get_child_count())
                      if app.get_child_at_index(j).get_name() == TITULO)
        if janela.get_role_name() != "frame":
            falhas.append(f"the main window is a {janela.get_role_name()!r}, not a 'frame'")
        if not esperar_data_por_extenso(janela, 10):
            falhas.append("the long date's label never names the date")

        print("-- Data Estelar")
        vistos = []
        falhas += conferir(janela, vistos)
        for papel, nome in PAGINA_DATA:
            if (papel, nome) not in vistos:
                falhas.append(f"missing on the page 'Data Estelar': {papel} {nome!r}")

        # The other pages and sub-pages, chosen as a screen reader user
        # chooses them: through the action of their tab.
        paginas = listas_de_abas(janela)
        if not paginas:
            falhas.append("no page tab list is showing")
        for aba in abas_de(paginas[0]) if paginas else []:
            if not selecionar(aba):
                falhas.append(f"the tab {aba.get_name()!r} cannot be selected through AT-SPI")
                continue
            subpaginas = [lista for lista in listas_de_abas(janela) if lista != paginas[0]]
            if not subpaginas:
                print(f"-- {aba.get_name()}")
                falhas += conferir(janela, [])
            for subaba in abas_de(subpaginas[0]) if subpaginas else []:
                if not selecionar(subaba):
                    falhas.append(f"the tab {subaba.get_name()!r} cannot be selected")
                    continue
                print(f"-- {aba.get_name()} / {subaba.get_name()}")
                falhas += conferir(janela, [])
    finally:
        processo.terminate()
        processo.wait(10)

    for falha in falhas:
        print(f"FAIL: {falha}")
    if not falhas:
        print("The names and roles reach AT-SPI.")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
