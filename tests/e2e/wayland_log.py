# SPDX-FileCopyrightText: 2026 Prognoz pogody authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland client's protocol log (WAYLAND_DEBUG=client), read the same whichever libwayland
wrote it. Each line is a request sent (" -> ") or an event received, on an object named by its
interface and id:
  1.21 (Debian 12):  [1234567.890]  -> xdg_toplevel@20.set_min_size(483, 346)
  1.23 (Debian 13):  [ 833388.627] {Default Queue}  -> xdg_toplevel#20.set_min_size(483, 346)
  1.26:              [00:16:59.207897] {Default Queue} wl_callback#3.done(0)
(a clock time from 1.26 on, "#" from 1.23 on, the event queue's name where it has one; events for
an object the client has let go are "discarded"). Every other line is the program's own."""
import collections
import re

# Any line of the log: what a failure leaves out of the program's own output.
LINE = re.compile(r"^\[ *[\d:.]+\] ")
_MESSAGE = re.compile(r"^\[ *[\d:.]+\] (?:\{[^}]*\} )?( -> )?(?:discarded )?(\w+)[@#](\d+)\.(\w+)\((.*)\)$")

Message = collections.namedtuple("Message", "line sent interface id name arguments")


def message(line, index=0):
    """The Message a line of the log holds (index: its line number), or None for any other line."""
    found = _MESSAGE.match(line)
    if not found:
        return None
    sent, interface, number, name, arguments = found.groups()
    return Message(index, bool(sent), interface, int(number), name, arguments.split(", ") if arguments else [])


def messages(lines, since=0):
    """The requests and events among lines (which start at line number since), in order."""
    found = (message(line, since + index) for index, line in enumerate(lines))
    return [m for m in found if m]


def object_id(argument):
    """The id of the object an argument names: one that exists ("wl_surface@7", "wl_surface#7") or
    one it makes ("new id wl_buffer@7", "new id [unknown]#7")."""
    return int(re.search(r"[@#](\d+)$", argument)[1])
