# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Equipe Vortelix
# The program's public identity, set here once for everything that states it:
# the build reads this file for the desktop entry, the AppStream metainfo, the
# About text and the manual page; scripts/identity writes it into debian/
# (control, copyright, changelog), and a test checks that debian/ agrees.
# A publisher edits the values below and runs scripts/identity.

# The application id, in reverse-DNS form under a domain the publisher holds:
# the AppStream component id, the desktop entry's file name and the desktop
# file name the running window announces. Required; the example.org domain
# stands in until the project has a home of its own.
set(VORTELIX_ID "org.example.vortelix")

# Who answers for the program: the About text's contact line, the package's
# Maintainer and the copyright file's Upstream-Contact. Required.
set(VORTELIX_CONTACT_NAME "Equipe Vortelix")
set(VORTELIX_CONTACT_EMAIL "vortelix@example.org")

# The project's web page and bug tracker, as https:// addresses. Empty while
# there are none: then the package has no Homepage, and the metainfo no
# homepage, bug tracker or screenshot (which it would load from
# <homepage>/screenshots/<version>/screenshot.png, docs/screenshot.png as
# published with each release).
set(VORTELIX_HOMEPAGE "")
set(VORTELIX_BUG_TRACKER "")
