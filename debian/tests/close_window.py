#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
"""Starts PROGRAM, waits for its top-level window titled TITLE on $DISPLAY,
sends it WM_DELETE_WINDOW and expects the program to end with code 0.

    close_window.py PROGRAM TITLE
"""
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.error import XError
from Xlib.protocol import event

PATIENCE = 60  # seconds, for a loaded test machine


def title_of(tela, janela):
    try:
        nome = janela.get_full_property(tela.intern_atom("_NET_WM_NAME"),
                                        tela.intern_atom("UTF8_STRING"))
    except XError:
        return None
    if nome is None:
        return None
    valor = nome.value
    return valor.decode() if isinstance(valor, bytes) else valor


def mapped_window(tela, titulo):
    pilha = [tela.screen().root]
    while pilha:
        janela = pilha.pop()
        try:
            filhas = janela.query_tree().children
            visivel = janela.get_attributes().map_state == X.IsViewable
        except XError:
            continue
        if visivel and title_of(tela, janela) == titulo:
            return janela
        pilha.extend(filhas)
    return None


def main():
    programa, titulo = sys.argv[1], sys.argv[2]
    processo = subprocess.Popen([programa])
    tela = display.Display()
    limite = time.monotonic() + PATIENCE
    janela = None
    while janela is None:
        if processo.poll() is not None:
            sys.exit(f"FAIL: {programa} ended with {processo.returncode} before its window showed")
        if time.monotonic() > limite:
            processo.kill()
            sys.exit(f"FAIL: no window titled '{titulo}' within {PATIENCE} s")
        janela = mapped_window(tela, titulo)
        if janela is None:
            time.sleep(0.2)
    print(f"ok: the window '{titulo}' shows")

    protocolos = tela.intern_atom("WM_PROTOCOLS")
    fechar = tela.intern_atom("WM_DELETE_WINDOW")
    pedido = event.ClientMessage(window=janela, client_type=protocolos,
                                 data=(32, [fechar, X.CurrentTime, 0, 0, 0]))
    janela.send_event(pedido)
    tela.flush()
    try:
        codigo = processo.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        processo.kill()
        sys.exit(f"FAIL: {programa} did not end within {PATIENCE} s of the close request")
    if codigo != 0:
        sys.exit(f"FAIL: {programa} ended with {codigo} on the close request")
    print(f"ok: {programa} ended with 0 on the close request")


main()
