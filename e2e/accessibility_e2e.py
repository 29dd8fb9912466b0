#!/usr/bin/env python3
"""Works the real program as a screen reader user does: through the
accessibility bus only.

Run on a display server and a session bus (run_headless.sh provides both, X11 or
Wayland; QT_QPA_PLATFORM names the platform the program is to use):
    accessibility_e2e.py PROGRAM BUS_LAUNCHER

Starts the accessibility bus, starts the program, then through the AT-SPI
interfaces alone (actions to press and choose, editable text to type, names
and text to read): picks band colours on the first page and reads the full and
abbreviated values and the bands' spoken names; types values on the second
page and reads the abbreviation and the bands' names; on the Standard Values
page takes the value along, types values and a marking, picks a series, a
tolerance and a temperature coefficient, and reads the membership, nearest
values, range, markings, the marking's value, the backwards readings and the
6-band code's bands; opens the About box and reads its version; opens Read a
Resistor from the Tools menu, picks a part from its wrong end and reads which
end is likelier, then opens a photo of a part through "Open Photo…" and its file
dialog and reads the bands it put into the pickers; opens Combinations from the
Tools menu, types a resistance and reads the networks found and the drawn parts;
closes the program with its Exit button, which closes the tool windows with it.

With CHROMOHM_E2E_LANGUAGE=de in the environment, the program is started in
German (LANGUAGE=de) and a shorter run reads the translated names instead: a
picker's caption, bands' spoken names, a value and the abbreviation, the About
box's title and version; it ends with the German Exit button. Otherwise the
program is started in English (LANGUAGE=C), whatever the desktop's language.

Every wait is for a condition, polled, with a bound, and ends early when the
program has ended. The bus launcher's and the program's output go to files in
CHROMOHM_E2E_LOGS (when set), which run_headless.sh prints when the run fails.
Exit status 0 when all checks hold, 1 otherwise.
"""

import os
import subprocess
import sys
import time
import traceback

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

TIMEOUT = 30.0  # seconds for any one condition
POLL = 0.05
LOGS = os.environ.get("CHROMOHM_E2E_LOGS")

# The program under test, once started: every wait stops when it has ended.
program_process = None


class CheckFailed(Exception):
    pass


def wait_for(condition, what, timeout=TIMEOUT):
    """Polls condition until it returns something true; returns that."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        if program_process is not None and program_process.poll() is not None:
            raise CheckFailed(f"the program ended with status {program_process.returncode} "
                              f"while waiting for {what}")
        try:
            result = condition()
            if result:
                return result
        except GLib.Error as error:  # an object went away while being read
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error.message})" if last_error else ""
            raise CheckFailed(f"timed out after {timeout:.0f} s waiting for {what}{detail}")
        time.sleep(POLL)


def log_file(name):
    """Where a child's output goes: a file in LOGS, or this script's own output."""
    return open(os.path.join(LOGS, name), "ab") if LOGS else None


def start_accessibility_bus(launcher):
    """Starts the accessibility bus in this session and waits until it answers."""
    session = wait_for(lambda: Gio.bus_get_sync(Gio.BusType.SESSION, None),
                       "the session bus")
    output = log_file("accessibility-bus.log")
    process = subprocess.Popen([launcher, "--launch-immediately"], stdout=output,
                               stderr=subprocess.STDOUT)

    def address():
        if process.poll() is not None:
            raise CheckFailed(f"{launcher} exited with status {process.returncode}")
        owned = session.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
            GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        if not owned:
            return None
        return session.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]

    bus_address = wait_for(address, "the accessibility bus to give its address")

    def answers():
        if process.poll() is not None:
            raise CheckFailed(f"{launcher} exited with status {process.returncode}")
        bus = Gio.DBusConnection.new_for_address_sync(
            bus_address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                      "org.freedesktop.DBus", "GetId", None, GLib.VariantType("(s)"),
                      Gio.DBusCallFlags.NONE, 5000, None)
        bus.close_sync(None)
        return True

    wait_for(answers, f"the accessibility bus at {bus_address} to answer")
    print("accessibility bus answers at", bus_address)
    return process


def wait_for_registry(pyatspi):
    """The registry (started on the accessibility bus when first asked) answers."""
    def answers():
        desktop = pyatspi.Registry.getDesktop(0)
        return desktop is not None and desktop.childCount >= 0

    wait_for(answers, "the accessibility registry to answer")


class Reader:
    """The program's accessibility tree, read afresh at every look."""

    def __init__(self, pyatspi, app):
        self.pyatspi = pyatspi
        self.app = app

    def walk(self, root=None, showing_only=False):
        stack = [root or self.app]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if showing_only and node is not self.app and not self.showing(node):
                continue
            yield node
            stack.extend(reversed([node.getChildAtIndex(i) for i in range(node.childCount)]))

    def showing(self, node):
        return node.getState().contains(self.pyatspi.STATE_SHOWING)

    def find(self, what, predicate, root=None, showing_only=True):
        return wait_for(
            lambda: next((n for n in self.walk(root, showing_only) if predicate(n)), None), what)

    def by_role(self, role, name, root=None):
        return self.find(f"{role} {name!r}",
                         lambda n: n.getRoleName() == role and n.name == name, root)

    def labelled_by(self, node):
        for relation in node.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                return relation.getTarget(0).name
        return None

    def picker(self, caption, root=None):
        return self.find(
            f"the picker labelled {caption!r}",
            lambda n: n.getRoleName() == "combo box" and self.labelled_by(n) == caption, root)

    def text(self, node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def act(self, node, action):
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if action not in names:
            raise CheckFailed(f"{node.getRoleName()} {node.name!r} offers {names}, not {action}")
        actions.doAction(names.index(action))

    def choose(self, caption, item, root=None):
        """Opens a picker's list, chooses an item with its action, waits for the pick."""
        picker = self.picker(caption, root)
        self.act(picker, "Press")
        entry = self.find(f"item {item!r} in the open list of {caption!r}",
                          lambda n: n.getRoleName() == "list item" and n.name == item, picker)
        listing = entry.parent
        self.act(entry, "Toggle")
        # The list closes and the picker shows the item.
        wait_for(lambda: picker.name == item and not self.showing(listing),
                 f"{caption!r} to show {item!r} with its list closed "
                 f"(shows {picker.name!r}, list {'open' if self.showing(listing) else 'closed'})")

    def expect_text(self, role, name, expected, root=None):
        node = self.by_role(role, name, root)
        wait_for(lambda: self.text(node) == expected,
                 f"{name!r} to read {expected!r} (reads {self.text(node)!r})")
        print(f"  {name}: {expected}")

    def expect_band(self, prefix, expected, root=None):
        """A band is an image whose name says its role, colour and meaning."""
        wait_for(lambda: next((n.name for n in self.walk(root, True)
                               if n.getRoleName() == "image"
                               and n.name.startswith(prefix + ":")), None) == expected,
                 f"the band {expected!r}")
        print(f"  band {expected}")


def expect_every_control_named(r, root, where):
    """Every control a user can reach, and every picture, has a name or a label.
    Separators and the pickers' lists are not read by name."""
    controls = {"combo box", "text", "push button", "check box", "page tab", "menu item",
                "image", "label", "link"}
    unnamed = []
    for node in r.walk(root, showing_only=True):
        role = node.getRoleName()
        if role in controls and not node.name and not r.labelled_by(node):
            unnamed.append(f"{role} (child of {node.parent.getRoleName()} {node.parent.name!r})")
    if unnamed:
        raise CheckFailed(f"unnamed in {where}: " + "; ".join(unnamed))
    print(f"  every control of {where} is named")


def find_application(pyatspi, pid):
    def app():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(i)
            if candidate is not None and candidate.get_process_id() == pid:
                return candidate
        return None

    return wait_for(app, "the program on the accessibility bus")


def colors_to_value(r):
    print("Colors to Value")
    page = r.by_role("panel", "Colors to Value")
    expect_every_control_named(r, None, "the main window")
    r.expect_text("text", "Value in ohms", "0.0", page)
    r.expect_band("Band 1", "Band 1: not picked", page)

    r.choose("Band 1 Value", "4 - Yellow", page)
    r.choose("Band 2 Value", "7 - Violet", page)
    r.choose("Multiplier", "3 - Orange", page)
    r.choose("Tolerance %", "Gold", page)
    r.expect_text("text", "Value in ohms", "47,000.0", page)
    r.expect_text("text", "Abbreviated value in ohms", "47 Kilo", page)
    r.expect_band("Band 1", "Band 1: Yellow, 4", page)
    r.expect_band("Band 2", "Band 2: Violet, 7", page)
    r.expect_band("Multiplier", "Multiplier: Orange, × 1,000", page)
    r.expect_band("Tolerance", "Tolerance: Gold, 5 %", page)
    r.by_role("label", "5% Tolerance", page)
    # A precision tolerance, appended after the original items.
    r.choose("Tolerance %", "Green", page)
    r.expect_band("Tolerance", "Tolerance: Green, 0.5 %", page)
    r.by_role("label", "0.5% Tolerance", page)

    # 5-band mode: the third digit's picker and band appear.
    box = r.find("the 5-band check box", lambda n: n.getRoleName() == "check box", page)
    r.act(box, "Toggle")
    wait_for(lambda: box.getState().contains(r.pyatspi.STATE_CHECKED), "5-band mode")
    # The first item of a list, which the list opens on while nothing is picked.
    r.choose("Band 3 Value", "0 - Black", page)
    r.expect_band("Band 3", "Band 3: Black, 0", page)
    r.choose("Band 3 Value", "2 - Red", page)
    r.expect_band("Band 3", "Band 3: Red, 2", page)
    r.choose("Multiplier", "0.1 - Gold", page)
    r.expect_text("text", "Value in ohms", "47.2", page)
    r.expect_text("text", "Abbreviated value in ohms", "47.2", page)
    r.expect_band("Multiplier", "Multiplier: Gold, × 0.1", page)


def value_to_colors(r):
    print("Value to Colors")
    r.act(r.by_role("page tab", "Value to Colors"), "Press")
    page = r.by_role("panel", "Value to Colors")
    expect_every_control_named(r, page, "the Value to Colors page")
    entry = r.by_role("text", "Enter Required Value in Ohms", page)
    abbreviation = r.find("the abbreviated value",
                          lambda n: n.description == "Abbreviated value", page)

    entry.queryEditableText().setTextContents("4700")
    wait_for(lambda: abbreviation.name == "4.7 Kilo ohms",
             f"the abbreviation to read '4.7 Kilo ohms' (reads {abbreviation.name!r})")
    print("  abbreviated:", abbreviation.name)
    for band in ("4-band, band 1: Yellow, 4", "4-band, band 2: Violet, 7",
                 "4-band, multiplier: Red, × 100", "5-band, band 1: Yellow, 4",
                 "5-band, band 2: Violet, 7", "5-band, band 3: Black, 0",
                 "5-band, multiplier: Brown, × 10"):
        r.expect_band(band.split(":")[0], band, page)

    r.choose("Choose Tolerance %", "10% - Silver", page)
    r.expect_band("4-band, tolerance", "4-band, tolerance: Silver, 10 %", page)
    r.expect_band("5-band, tolerance", "5-band, tolerance: Silver, 10 %", page)
    r.choose("Choose Tolerance %", "0.01% - Grey", page)
    grey = "Grey, 0.01 % (IEC 60062:2016; ±0.05 % in older editions)"
    r.expect_band("4-band, tolerance", "4-band, tolerance: " + grey, page)
    r.expect_band("5-band, tolerance", "5-band, tolerance: " + grey, page)

    entry.queryEditableText().setTextContents("330")
    wait_for(lambda: abbreviation.name == "330 ohms",
             f"the abbreviation to read '330 ohms' (reads {abbreviation.name!r})")
    print("  abbreviated:", abbreviation.name)
    r.expect_band("4-band, band 1", "4-band, band 1: Orange, 3", page)
    r.expect_band("4-band, multiplier", "4-band, multiplier: Brown, × 10", page)
    r.expect_band("5-band, multiplier", "5-band, multiplier: Black, × 1", page)

    # The SI way, with a blank, a prefix and the ohm sign.
    entry.queryEditableText().setTextContents("4.7 k\u03a9")
    wait_for(lambda: abbreviation.name == "4.7 Kilo ohms",
             f"the abbreviation of '4.7 k\u03a9' to read '4.7 Kilo ohms' "
             f"(reads {abbreviation.name!r})")
    r.expect_band("5-band, multiplier", "5-band, multiplier: Brown, × 10", page)

    # A twelfth character brings the warning; it is read and closed with OK,
    # and the entry starts again from 1.
    entry.queryEditableText().setTextContents("123456789012")
    warning = r.find("the too-long warning",
                     lambda n: n.getRoleName() in ("alert", "dialog")
                     and n.name.startswith("I can't count that High"), showing_only=False)
    message = r.find("the warning's message",
                     lambda n: n.getRoleName() == "label" and "Hold your Horses!" in n.name,
                     warning)
    print("  warning:", " / ".join(message.name.splitlines()))
    r.act(r.by_role("push button", "OK", warning), "Press")
    wait_for(lambda: r.text(entry) == "1", f"the entry to read '1' (reads {r.text(entry)!r})")
    r.expect_band("4-band, band 1", "4-band, band 1: Brown, 1", page)
    r.expect_band("4-band, multiplier", "4-band, multiplier: Gold, × 0.1", page)


def standard_values(r):
    print("Standard Values")
    r.act(r.by_role("page tab", "Standard Values"), "Press")
    page = r.by_role("panel", "Standard Values")
    expect_every_control_named(r, page, "the Standard Values page")
    entry = r.by_role("text", "Value in ohms", page)
    # Value to Colors was left reading 1: the page takes it along.
    wait_for(lambda: r.text(entry) == "1", f"the value taken along to read '1' "
             f"(reads {r.text(entry)!r})")
    r.expect_text("label", "Series membership",
                  "1 \u03a9 is in E24, also E3, E6, E12, E48, E96, E192", page)

    entry.queryEditableText().setTextContents("4.8k")
    r.expect_text("label", "Series membership", "4.8 k\u03a9 is not in E24 or any other E series",
                  page)
    r.expect_text("label", "Nearest values",
                  "4.7 k\u03a9 (\u22122.1 %) and 5.1 k\u03a9 (+6.3 %)", page)
    r.expect_text("label", "Tolerance range", "4.56 k\u03a9 to 5.04 k\u03a9", page)
    r.expect_text("label", "SMD markings", "3-digit: 482, 4-digit: 4801, EIA-96: none", page)
    r.expect_band("6-band, band 1", "6-band, band 1: Yellow, 4", page)
    r.expect_band("6-band, multiplier", "6-band, multiplier: Brown, \u00d7 10", page)

    r.choose("Tolerance", "\u00b11 % F - Brown", page)
    entry.queryEditableText().setTextContents("10k")
    r.expect_text("label", "Tolerance range", "9.9 k\u03a9 to 10.1 k\u03a9", page)
    r.expect_text("label", "Read backwards",
                  "brown, orange, black, brown: 13 \u03a9, in E24\n"
                  "brown, red, black, black, brown: 120 \u03a9, in E24", page)
    r.expect_band("6-band, tolerance", "6-band, tolerance: Brown, 1 %", page)
    r.choose("Series", "E96", page)
    r.expect_text("label", "Series membership",
                  "10 k\u03a9 is in E96, also E3, E6, E12, E24, E48, E192", page)
    r.expect_text("label", "Nearest values",
                  "9.76 k\u03a9 (\u22122.4 %) and 10.2 k\u03a9 (+2.0 %)", page)
    r.choose("Temperature coefficient", "50 ppm/K - Red", page)
    r.expect_band("6-band, temperature coefficient",
                  "6-band, temperature coefficient: Red, 50 ppm/K", page)

    marking = r.by_role("text", "SMD marking", page)
    marking.queryEditableText().setTextContents("01C")
    r.expect_text("label", "SMD value", "10 k\u03a9 (EIA-96)", page)
    marking.queryEditableText().setTextContents("4R7")
    r.expect_text("label", "SMD value", "4.7 \u03a9 (3-digit)", page)

    # Nothing readable: nothing shown, and no box to close.
    entry.queryEditableText().setTextContents("abc")
    r.expect_text("label", "Series membership", "", page)
    r.expect_text("label", "Read backwards", "", page)

    # From Colors to Value: the picked bands (yellow, violet, red, gold, green)
    # are what is read backwards.
    r.act(r.by_role("page tab", "Colors to Value"), "Press")
    r.by_role("panel", "Colors to Value")
    r.act(r.by_role("page tab", "Standard Values"), "Press")
    wait_for(lambda: r.text(entry) == "47.2 \u03a9",
             f"the picked bands' value to read '47.2 \u03a9' (reads {r.text(entry)!r})")
    backwards = r.by_role("label", "Read backwards", page)
    picked = "green, gold, red, violet, yellow: cannot be read backwards (gold as a digit)"
    wait_for(lambda: r.text(backwards).split("\n")[-1] == picked,
             f"the picked bands to read {picked!r} backwards (reads {r.text(backwards)!r})")
    print("  Read backwards:", " / ".join(r.text(backwards).split("\n")))


def open_tool_window(r, title):
    """Opens the tool window of this title from the Tools menu (its item is the
    title and "..."), and expects every control in it to be named."""
    r.act(r.by_role("menu item", "Tools"), "ShowMenu")
    r.act(r.by_role("menu item", title + "..."), "Press")
    window = r.find(f"the {title} window",
                    lambda n: n.getRoleName() == "frame" and n.name == title,
                    showing_only=False)
    expect_every_control_named(r, window, f"the {title} window")
    return window


def read_resistor(r):
    """Read a Resistor, from the Tools menu: a 2.49 kΩ ±1 % part picked from its
    wrong end reads as 1.19 MΩ ±2 %, and the window says the other end is likelier."""
    print("Read a Resistor")
    window = open_tool_window(r, "Read a Resistor")

    def pick(name, item):
        picker = r.by_role("combo box", name, window)
        r.act(picker, "Press")
        entry = r.find(f"item {item!r} in the open list of {name!r}",
                       lambda n: n.getRoleName() == "list item" and n.name == item, picker)
        listing = entry.parent
        r.act(entry, "Toggle")
        wait_for(lambda: not r.showing(listing), f"the list of {name!r} to close")

    count = r.picker("Count of bands:", window)
    r.act(count, "Press")
    five = r.find("item '5'", lambda n: n.getRoleName() == "list item" and n.name == "5", count)
    r.act(five, "Toggle")
    r.by_role("combo box", "Band 5, tolerance", window)
    for name, item in (("Band 1, first digit", "Brown (1)"), ("Band 2, second digit", "Brown (1)"),
                       ("Band 3, third digit", "White (9)"), ("Band 4, multiplier", "Yellow (× 10,000)"),
                       ("Band 5, tolerance", "Red (±2 %)")):
        pick(name, item)
    verdict = ("Read from the right, 2.49 kΩ ±1 % is a value of E96; read from the left, "
               "1.19 MΩ ±2 % is not a value of E48. The reading from the right is likelier.")
    r.find("the verdict", lambda n: n.getRoleName() == "label" and n.name == verdict, window)
    print("  " + verdict)
    r.find("the value", lambda n: n.getRoleName() == "label" and n.name == "2.49 kΩ", window)
    r.find("the range", lambda n: n.getRoleName() == "label"
           and n.name == "±1 %: 2.4651 kΩ to 2.5149 kΩ", window)
    # Each drawn band says its place, colour and meaning: as picked, band 1 is
    # brown; turned round, red.
    r.expect_band("Band 1, first digit", "Band 1, first digit: Brown, 1", window)
    r.find("the turned part's first band",
           lambda n: n.getRoleName() == "image" and n.name == "Band 1, first digit: Red, 2",
           window)
    r.expect_band("Band 4, multiplier", "Band 4, multiplier: Yellow, × 10,000", window)


def read_photo(r):
    """Read a Resistor's "Open Photo…": the file dialog is given a photo of a
    4.7 kΩ part (yellow, violet, red, gold, drawn by the tests' renderer), and the
    window puts its bands into the pickers and says the value."""
    print("Read a Resistor: a photo")
    window = r.find("the Read a Resistor window",
                    lambda n: n.getRoleName() == "frame" and n.name == "Read a Resistor")
    r.act(r.by_role("push button", "Open Photo…", window), "Press")
    dialog = r.find("the Open Photo dialog",
                    lambda n: n.getRoleName() in ("dialog", "file chooser", "frame")
                    and n.name == "Open Photo", showing_only=False)
    name = r.find("the dialog's file name field",
                  lambda n: n.getRoleName() == "text" and r.labelled_by(n) == "File name:"
                  and n.getState().contains(r.pyatspi.STATE_EDITABLE), dialog)
    photo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "photo-4k7.jpg")

    def typed():
        if r.text(name) != photo:
            name.queryEditableText().setTextContents(photo)
        return r.text(name) == photo
    wait_for(typed, "the file name field to hold the photo's path")
    r.act(r.by_role("push button", "Open", dialog), "Press")
    status = "From the photo: 4.7 kΩ."
    r.find("the photo's reading", lambda n: n.getRoleName() == "label" and n.name == status,
           window)
    print("  " + status)
    # A picked band's picker is named by its item; the count of bands comes first.
    expected = ["4", "Yellow (4)", "Violet (7)", "Red (× 100)", "Gold (±5 %)"]

    def pickers():
        return [n.name for n in r.walk(window, True) if n.getRoleName() == "combo box"]
    wait_for(lambda: pickers() == expected, f"the pickers to show {expected} (show {pickers()})")
    print("  bands: " + ", ".join(expected[1:]))
    r.find("the photo", lambda n: n.name == "Photo", window)


def combinations(r):
    """Combinations, from the Tools menu: the networks of E24 parts nearest 1.234 kΩ,
    read from the list of networks found."""
    print("Combinations")
    window = open_tool_window(r, "Combinations")
    target = r.by_role("text", "Wanted resistance", window)
    target.queryEditableText().setTextContents("1k234")
    status = r.find("the search status", lambda n: n.description == "Search status", window)
    wait_for(lambda: status.name == "Networks found: 40",
             f"the search to end (the status reads {status.name!r})")
    print("  " + status.name)
    for shown in ("1.2 kΩ", "1.3 kΩ ∥ 24 kΩ", "1.2 kΩ + (68 Ω ∥ 68 Ω)", "−2.755 %", "0 %"):
        r.find(f"the result {shown!r}", lambda n: n.name == shown, window, showing_only=False)
        print("  result:", shown)
    # The chosen network's parts are drawn: the first, 1.2 kΩ, brown, red, red, gold.
    r.expect_band("Band 3", "Band 3: Red, × 100", window)


def open_about_box(r, help_menu, about_item, title):
    """Opens the About box from the Help menu, checks its names and version; returns it."""
    r.act(r.by_role("menu item", help_menu), "ShowMenu")
    r.act(r.by_role("menu item", about_item), "Press")
    box = r.find("the About box",
                 lambda n: n.getRoleName() == "dialog" and n.name == title,
                 showing_only=False)
    expect_every_control_named(r, box, "the About box")
    version = r.find("the version in the About box",
                     lambda n: n.getRoleName() == "label" and n.name.startswith("Version "), box)
    if version.name != "Version 1.4.7":
        raise CheckFailed(f"the About box reads {version.name!r}")
    print("  " + version.name)
    return box


def close_about_box(r, box, title):
    r.act(r.by_role("push button", "OK", box), "Press")
    wait_for(lambda: not any(n.getRoleName() == "dialog" and n.name == title
                             for n in r.walk(showing_only=True)), "the About box to close")


def about_box(r):
    print("About box")
    box = open_about_box(r, "Help", "About This Program...", "About Chromohm")
    links = [n.name for n in r.walk(box, showing_only=True) if n.getRoleName() == "link"]
    if len(links) != 2:
        raise CheckFailed(f"the About box shows links {links}, not the web and mail addresses")
    print("  links:", ", ".join(links))
    close_about_box(r, box, "About Chromohm")


def in_german(r):
    """The translated names, read as a screen reader reads them."""
    print("In German")
    page = r.by_role("panel", "Farben zu Wert")
    expect_every_control_named(r, None, "the main window")
    r.expect_band("Ring 1", "Ring 1: nicht gewählt", page)
    r.choose("Wert Ring 1", "4 - Gelb", page)
    r.choose("Wert Ring 2", "7 - Violett", page)
    r.choose("Multiplikator", "3 - Orange", page)
    r.choose("Toleranz %", "Gold", page)
    r.expect_text("text", "Wert in Ohm", "47,000.0", page)
    r.expect_band("Ring 1", "Ring 1: Gelb, 4", page)
    r.expect_band("Multiplikator", "Multiplikator: Orange, × 1,000", page)
    r.expect_band("Toleranz", "Toleranz: Gold, 5 %", page)

    r.act(r.by_role("page tab", "Wert zu Farben"), "Press")
    page = r.by_role("panel", "Wert zu Farben")
    entry = r.by_role("text", "Gewünschter Wert in Ohm", page)
    abbreviation = r.find("the abbreviated value",
                          lambda n: n.description == "Abgekürzter Wert", page)
    entry.queryEditableText().setTextContents("4700")
    wait_for(lambda: abbreviation.name == "4.7 Kiloohm",
             f"the abbreviation to read '4.7 Kiloohm' (reads {abbreviation.name!r})")
    print("  abbreviated:", abbreviation.name)
    r.expect_band("4 Ringe, Ring 1", "4 Ringe, Ring 1: Gelb, 4", page)
    r.expect_band("5 Ringe, Multiplikator", "5 Ringe, Multiplikator: Braun, × 10", page)

    box = open_about_box(r, "Hilfe", "Über dieses Programm...", "Über Chromohm")
    close_about_box(r, box, "Über Chromohm")


def main():
    global program_process
    program, launcher = sys.argv[1], sys.argv[2]
    language = os.environ.get("CHROMOHM_E2E_LANGUAGE", "")
    if language not in ("", "de"):
        print(f"FAILED: no end-to-end run for the language {language!r}")
        return 1
    try:
        bus = start_accessibility_bus(launcher)
    except CheckFailed as failure:
        print("FAILED:", failure)
        return 1
    # Read the bus only once it is up: the client connects when first used.
    import pyatspi
    from gi.repository import Atspi

    platform = os.environ.get("QT_QPA_PLATFORM", "xcb")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM=platform,
               LANGUAGE=language or "C")
    process = None
    status = 1
    try:
        wait_for_registry(pyatspi)
        process = subprocess.Popen([program], env=env, stdout=log_file("program.log"),
                                   stderr=subprocess.STDOUT)
        program_process = process
        print(f"program started on the {platform} platform")
        app = find_application(pyatspi, process.pid)
        # No caching: every look asks the program, so nothing read is stale.
        app.set_cache_mask(Atspi.Cache.NONE)
        r = Reader(pyatspi, app)
        r.by_role("frame", "Chromohm")
        if language == "de":
            in_german(r)
        else:
            colors_to_value(r)
            value_to_colors(r)
            standard_values(r)
            about_box(r)
            read_resistor(r)
            read_photo(r)
            combinations(r)
        print("Closing")
        exit_name = "Beenden" if language == "de" else "Exit"
        exit_button = r.find("the shown Exit button",
                             lambda n: n.getRoleName() == "push button" and n.name == exit_name)
        r.act(exit_button, "Press")
        program_process = None  # from here on its end is expected
        try:
            code = process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise CheckFailed("the program did not end after Exit")
        if code != 0:
            raise CheckFailed(f"the program ended with status {code}")
        print("PASSED: the program was worked and read through the accessibility bus")
        status = 0
    except CheckFailed as failure:
        print("FAILED:", failure)
    except Exception:  # a broken bus or tree: report it as a failure, with its cause
        traceback.print_exc()
        print("FAILED: error while talking to the accessibility bus")
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        bus.terminate()
        bus.wait()
    return status


if __name__ == "__main__":
    sys.exit(main())
