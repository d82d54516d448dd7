#!/usr/bin/python3
# Reads the program as a screen reader does, over the accessibility bus (AT-SPI).
#
#   atspi.py picture CAPTION        role, name and description of the picture in the
#                                   window named CAPTION, one per line
#   atspi.py text CAPTION           the text a text page gives, as a screen reader reads it
#   atspi.py menu CAPTION           the names of the entries of the window's menu bar
#   atspi.py names CAPTION          the name of every object in the window that has one
#   atspi.py page CAPTION           the text of the first page of text in the window
#                                   (a help window's)
#   atspi.py listen FILE            writes every changed description of a picture to
#                                   FILE, one per line, after a first line "listening"
#
# Every command but listen fails (status 1, the reason on stderr) when the window or its
# picture is not there yet, so that the caller can wait for it.
# SPDX-FileCopyrightText: 2026 Lernprogramm Werkstoffprüfung <velm@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
import sys

import pyatspi

PICTURE_ROLES = {pyatspi.ROLE_IMAGE, pyatspi.ROLE_CHART, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT,
                 pyatspi.ROLE_LABEL}


def window(caption):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for frame in app:
            if frame is not None and frame.name == caption:
                return frame
    sys.exit(f"no window named '{caption}' on the accessibility bus")


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def picture(caption):
    for node in descendants(window(caption)):
        if node.getRole() in PICTURE_ROLES and node.description:
            return node
    sys.exit(f"the window '{caption}' shows no described picture")


def listen(path):
    out = open(path, "w", encoding="utf-8", buffering=1)

    def changed(event):
        if event.source.getRole() in PICTURE_ROLES:
            out.write(event.source.description.replace("\n", " ") + "\n")

    pyatspi.Registry.registerEventListener(
        changed, "object:property-change:accessible-description")
    out.write("listening\n")
    pyatspi.Registry.start()


def main():
    command, argument = sys.argv[1], sys.argv[2]
    if command == "picture":
        node = picture(argument)
        print(node.getRoleName())
        print(node.name)
        print(node.description)
    elif command == "text":
        node = picture(argument)
        text = node.queryText()
        print(text.getText(0, text.characterCount))
    elif command == "menu":
        for node in descendants(window(argument)):
            if node.getRole() == pyatspi.ROLE_MENU_BAR:
                for item in node:
                    print(item.name)
                return
        sys.exit(f"the window '{argument}' has no menu bar")
    elif command == "page":
        for node in descendants(window(argument)):
            try:
                text = node.queryText()
            except NotImplementedError:
                continue
            if text.characterCount > 0:
                # A line kept whole has no-break spaces, which a screen reader reads as
                # spaces.
                print(text.getText(0, text.characterCount).replace("\u00a0", " "))
                return
        sys.exit(f"the window '{argument}' shows no text")
    elif command == "names":
        for node in descendants(window(argument)):
            if node.name:
                print(node.name)
    elif command == "listen":
        listen(argument)
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
