#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game of quendo played through the accessibility tree alone, as a
screen reader, switch access or voice control reaches it over AT-SPI: moves
are Press actions and keys, what fits where is read from the names (a slot
names the rest of its word, the picture the word of the row in view, a tile
its syllable), every result from the description the focused control
announces. Checked on the way: roles, names and states after the deal,
after a wrong and a right drop and after the game is won; that the focus
never passes through ESCI; that an emptied tile leaves the Tab order; that
no list item stays focused once the language list closes.

Run on a desktop of its own (private-desktop.py), with the game's shipped
pictures beside it.

Usage: quendo-screen-reader.py GAME
"""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

sys.dont_write_bytecode = True  # no cache beside the sources
from window_focus import give_keyboard  # noqa: E402

# Generous: a busy machine may take seconds over a deal or a window.
TIMEOUT = 20.0
ROWS = 10

KEY_SPACE, KEY_RIGHT, KEY_TAB, KEY_ESCAPE = 0x20, 0xFF53, 0xFF09, 0xFF1B


class Failure(Exception):
    pass


def pump():
    """Hands over the events that have come in."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition):
    deadline = time.monotonic() + TIMEOUT
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"{what}: not within {TIMEOUT:.0f} s")
        time.sleep(0.01)


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def act(accessible, name):
    names = actions(accessible)
    if name not in names:
        raise Failure(f"{accessible.getRoleName()} {accessible.name!r} has no {name} action, only {names}")
    accessible.queryAction().doAction(names.index(name))


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def descendants(accessible, but=None):
    """The objects below, and below those; none below the one left out."""
    for child in accessible:
        if child is not None:
            yield child
            if child != but:
                yield from descendants(child, but)


def describe(accessible):
    return f"{accessible.getRoleName()} {accessible.name!r}"


def fold(text):
    return text.casefold()


class Heard:
    """What a screen reader is told as it happens: the objects that took the
    focus, and those whose description changed, in order. (Qt 6.4 sends the
    object, not the new text, with a change, so a reader reads the text
    from the object.)"""

    def __init__(self):
        self.focus = []
        self.described = []
        pyatspi.Registry.registerEventListener(self._focused, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self._described, "object:property-change:accessible-description")

    def _focused(self, event):
        if event.detail1:
            self.focus.append(event.source)

    def _described(self, event):
        self.described.append(event.source)

    def forget(self, app):
        # Events go out before the answer to a question asked after them.
        app.getState()
        pump()
        self.focus.clear()
        self.described.clear()


class Board:
    """The game's controls as the tree shows them before the first deal,
    while every description still says what a control is for."""

    def __init__(self, frame):
        self.frame = frame
        panels = [c for c in frame if c is not None and c.getRole() == pyatspi.ROLE_PANEL]
        if len(panels) != 1:
            raise Failure(f"the window holds {len(panels)} groupings, not the board alone")
        self.board = panels[0]
        self.tiles, self.slots, self.rests = {}, {}, {}
        found = {}
        for control in descendants(self.board):
            role, name, description = control.getRole(), control.name, control.description
            if role == pyatspi.ROLE_PUSH_BUTTON and description == "sillaba da collocare":
                self.tiles[int(name.split()[1].rstrip(":"))] = control
            elif role == pyatspi.ROLE_LABEL and description.startswith("casella della riga "):
                self.slots[int(description.rsplit(" ", 1)[1])] = control
            elif role == pyatspi.ROLE_LABEL and description.startswith("resto della parola, riga "):
                self.rests[int(description.rsplit(" ", 1)[1])] = control
            elif role == pyatspi.ROLE_PUSH_BUTTON and name in ("GIOCA", "ESCI", "lingua"):
                found[name] = control
            elif role == pyatspi.ROLE_CHECK_BOX and name in ("lettere maiuscole", "Suono"):
                found[name] = control
            elif role == pyatspi.ROLE_COMBO_BOX:
                found["languages"] = control
            elif role == pyatspi.ROLE_IMAGE:
                found["picture"] = control
            elif role == pyatspi.ROLE_LABEL and description in ("parola da completare", "parole trovate"):
                found[description] = control
        for group, controls in (("tiles", self.tiles), ("slots", self.slots), ("rest panels", self.rests)):
            if sorted(controls) != list(range(1, ROWS + 1)):
                raise Failure(f"{group} found: {sorted(controls)}")
        wanted = ("GIOCA", "ESCI", "lingua", "lettere maiuscole", "Suono", "languages", "picture",
                  "parola da completare", "parole trovate")
        missing = [w for w in wanted if w not in found]
        if missing:
            raise Failure(f"not in the tree: {missing}")
        self.play, self.exit, self.flag = found["GIOCA"], found["ESCI"], found["lingua"]
        self.letter_case, self.sound = found["lettere maiuscole"], found["Suono"]
        self.languages, self.picture = found["languages"], found["picture"]
        self.word_line, self.score = found["parola da completare"], found["parole trovate"]
        # The game makes no control after its window, but the language list
        # fills its own list each time it opens.
        self.lasting = list(descendants(frame.parent, but=self.languages))

    def focused(self):
        """Every object in the game's tree that says it has the focus."""
        return [a for a in [*self.lasting, *descendants(self.languages)] if "focused" in states(a)]

    def syllable(self, tile):
        """What a tile shows, or None when it is empty."""
        name = self.tiles[tile].name
        return None if name == f"tessera {tile}: vuota" else name

    def tiles_with_syllables(self):
        return [t for t in range(1, ROWS + 1) if self.syllable(t)]

    def open_rows(self):
        return [r for r in range(1, ROWS + 1) if not self.slots[r].name.endswith(", completata")]

    def word_in_view(self):
        prefix = "immagine della parola: "
        name = self.picture.name
        return name[len(prefix):] if name.startswith(prefix) else None


class Play:
    def __init__(self, game):
        self.game = game
        self.failures = []
        self.step = "start"
        self.heard = Heard()
        self.output = tempfile.TemporaryFile()
        # Qt offers its tree only where it sees a desktop that asks for one.
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([game], env=env, stdin=subprocess.DEVNULL, stdout=self.output,
                                        stderr=subprocess.STDOUT)
        self.app = None
        self.board = None

    # -- reading and judging --------------------------------------------------

    def check(self, ok, what):
        if not ok:
            self.failures.append(f"[{self.step}] {what}")

    def expect_name(self, accessible, name):
        self.check(accessible.name == name, f"{describe(accessible)}: expected name {name!r}")

    def focused(self):
        return self.board.focused()

    def expect_language_list_labelled(self):
        """Qt names a combo box by its text on Linux; its label is the object
        it is labelled by. Its field, which has the focus for it, is named."""
        languages = self.board.languages
        labels = [target.name for relation in languages.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        self.check(labels == ["Lingua"], f"the language list is labelled by {labels}")
        fields = [c.name for c in languages if c is not None and c.getRole() == pyatspi.ROLE_TEXT]
        self.check(fields == ["Lingua"], f"the language list's field is named {fields}")

    def wait_focus(self, what, accessible, alone=True):
        """Waits for the focus on the object; alone, nothing else in the tree
        may say it has the focus."""
        wait_for(what, lambda: "focused" in states(accessible))
        if alone:
            focus = self.focused()
            self.check(focus == [accessible], f"{what}: focused are {[describe(a) for a in focus]}")

    def expect_heard_focus_only_on(self, allowed):
        for accessible in self.heard.focus:
            self.check(any(accessible == a for a in allowed), f"the focus passed through {describe(accessible)}")

    def expect_announced(self, text):
        """The result is the description of the control the focus went to,
        which readers speak with it; readers that listen for changes of the
        focused control's description were told too."""
        focus = self.focused()
        self.check(len(focus) == 1 and focus[0].description == text,
                   f"announcement {text!r}; the focus is on {[describe(f) + ' ' + repr(f.description) for f in focus]}")
        if len(focus) == 1:
            self.check(any(a == focus[0] for a in self.heard.focus), f"readers not told the focus went to {text!r}")
            self.check(any(a == focus[0] for a in self.heard.described), f"readers not told {text!r} changed")

    # -- the game ----------------------------------------------------------------

    def run(self):
        for part in (self.open_window, self.read_the_board_before_a_deal, self.turn_sound_off, self.deal,
                     self.change_letter_case, self.wrong_drop_by_keyboard, self.right_drops_by_actions,
                     self.language_list, self.leave):
            started = time.monotonic()
            part()
            print(f"{part.__name__.replace('_', ' ')}: {time.monotonic() - started:.1f} s", flush=True)

    def open_window(self):
        def registered():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            if self.process.poll() is not None:
                raise Failure(f"quendo ended with status {self.process.returncode} before its window showed")
            return None

        self.app = wait_for("quendo in the accessibility tree", registered)
        # Read afresh at every question, as the game changes under the test.
        self.app.setCacheMask(pyatspi.cache.NONE)
        frame = wait_for("the window shown", lambda: next(
            (c for c in self.app if c is not None and "showing" in states(c)), None))
        self.check(frame.getRole() == pyatspi.ROLE_FRAME, f"the window is a {frame.getRoleName()}, not a frame")
        wait_for("the window active", lambda: give_keyboard(self.process.pid) and "active" in states(frame))
        self.board = Board(frame)

    def read_the_board_before_a_deal(self):
        self.step = "before a deal"
        b = self.board
        self.wait_focus("GIOCA focused at start", b.play)
        self.expect_language_list_labelled()
        self.check(b.letter_case.name == "lettere maiuscole", "the letter-case box has a spoken name")
        for control in [b.play, b.exit, b.flag, *b.tiles.values(), *b.slots.values()]:
            self.check("Press" in actions(control), f"{describe(control)} offers no Press action")
        for t, tile in b.tiles.items():
            self.expect_name(tile, f"tessera {t}: vuota")

    def turn_sound_off(self):
        self.step = "sound"
        sound = self.board.sound
        self.check("checked" in states(sound), "sound on at start")
        act(sound, "Toggle")
        wait_for("sound off", lambda: "checked" not in states(sound))
        self.check(sound.description == "Suono spento", f"sound off described {sound.description!r}")

    def deal(self):
        self.step = "deal"
        b = self.board
        self.heard.forget(self.app)
        act(b.play, "Press")
        wait_for("tiles with syllables", lambda: len(b.tiles_with_syllables()) == ROWS)
        # The focus goes to the first tile, and nowhere on the way.
        self.wait_focus("the first tile focused", b.tiles[1])
        self.expect_heard_focus_only_on([b.tiles[1]])
        self.check("showing" not in states(b.play), "GIOCA still shown during the game")
        self.expect_name(b.score, "0")
        for r in range(1, ROWS + 1):
            rest = b.rests[r].name
            self.check(rest and not rest.startswith("resto"), f"row {r}'s rest panel is named {rest!r}")
            self.expect_name(b.slots[r], f"riga {r}: vuota, …{rest}")
            self.check("enabled" in states(b.slots[r]), f"open slot {r} reported disabled")
        for t, tile in b.tiles.items():
            self.check({"enabled", "focusable"} <= states(tile), f"tile {t} neither enabled nor focusable")
            self.check("checked" not in states(tile), f"tile {t} reported held after the deal")
        word = b.word_in_view()
        self.check(word and fold(word).endswith(fold(b.rests[1].name)),
                   f"the picture names {b.picture.name!r}, not row 1's word")
        self.expect_name(b.word_line, "__" + b.rests[1].name)

    def change_letter_case(self):
        self.step = "letter case"
        b = self.board
        upper = {t: b.syllable(t) for t in b.tiles}
        act(b.letter_case, "Toggle")
        wait_for("lower-case tiles", lambda: all(b.syllable(t) == upper[t].lower() for t in b.tiles))
        act(b.letter_case, "Toggle")
        wait_for("capital tiles again", lambda: all(b.syllable(t) == upper[t] for t in b.tiles))

    def syllable_for(self, row):
        """The first syllable of the row's word: the picture names the word
        of the row in view, the slot the rest."""
        word = self.board.word_in_view()
        rest = self.board.rests[row].name
        if not word or not fold(word).endswith(fold(rest)):
            raise Failure(f"the picture names {self.board.picture.name!r} with row {row} in view, rest {rest!r}")
        return fold(word)[:len(fold(word)) - len(fold(rest))]

    def take(self, take, tile):
        """Takes a tile up (take presses it); the focus goes to the first open
        row, whose word the picture then shows."""
        b = self.board
        take()
        row = b.open_rows()[0]
        wait_for(f"tile {tile} held", lambda: "checked" in states(b.tiles[tile]))
        self.wait_focus(f"slot {row} focused with tile {tile} held", b.slots[row], alone=False)
        held = [t for t in b.tiles if "checked" in states(b.tiles[t])]
        self.check(held == [tile], f"tiles reported held: {held}")
        wait_for(f"row {row}'s word in view", lambda: b.word_in_view()
                 and fold(b.word_in_view()).endswith(fold(b.rests[row].name)))
        return row

    def wrong_drop_by_keyboard(self):
        self.step = "wrong drop"
        b = self.board
        needed = self.syllable_for(1)
        wrong = next(t for t in b.tiles if fold(b.syllable(t)) != needed)
        for t in range(2, wrong + 1):
            key(KEY_RIGHT)
            self.wait_focus(f"Right to tile {t}", b.tiles[t], alone=False)
        row = self.take(lambda: key(KEY_SPACE), wrong)
        self.check(row == 1, f"a tile taken at the start goes to row {row}")
        self.heard.forget(self.app)
        key(KEY_SPACE)
        after = wrong % ROWS + 1
        wait_for("the wrong drop announced", lambda: "focused" in states(b.tiles[after])
                 and b.tiles[after].description.startswith("sbagliato"))
        self.expect_announced("sbagliato, non è la riga 1. parole trovate: 0 su 10")
        self.expect_heard_focus_only_on([b.tiles[after]])
        self.check("checked" not in states(b.tiles[wrong]), "the tile put back still reported held")
        self.check(b.syllable(wrong), f"the tile put back is named {b.tiles[wrong].name!r}")
        self.expect_name(b.slots[1], f"riga 1: vuota, …{b.rests[1].name}")
        self.expect_name(b.score, "0")

    def right_drops_by_actions(self):
        b = self.board
        score = 0
        while b.open_rows():
            score += 1
            self.step = f"right drop {score}"
            start = next((t for t, tile in b.tiles.items() if "focused" in states(tile)), None)
            start = start or b.tiles_with_syllables()[0]
            row = self.take(lambda: act(b.tiles[start], "Press"), start)
            needed = self.syllable_for(row)
            word = b.word_in_view()
            tile = next(t for t in b.tiles_with_syllables() if fold(b.syllable(t)) == needed)
            if tile != start:
                self.take(lambda: act(b.tiles[tile], "Press"), tile)
            syllable = b.syllable(tile)
            left = [t for t in b.tiles_with_syllables() if t != tile]
            # The next tile with a syllable, counting on from the dropped one.
            after = min(left, key=lambda t: (t - tile) % ROWS) if left else None
            self.heard.forget(self.app)
            act(b.slots[row], "Press")
            wait_for(f"row {row} completed", lambda: b.slots[row].name.endswith(", completata"))
            won = after is None
            goes_to = b.play if won else b.tiles[after]
            self.wait_focus("the focus on the next place", goes_to)
            self.expect_name(b.slots[row], f"riga {row}: {syllable} {b.rests[row].name}, completata")
            self.check("enabled" in states(b.slots[row]), f"completed slot {row} reported disabled")
            self.expect_name(b.tiles[tile], f"tessera {tile}: vuota")
            self.check(not {"focusable", "focused", "checked"} & states(b.tiles[tile]),
                       f"emptied tile {tile} reports {states(b.tiles[tile])}")
            self.expect_name(b.score, str(score))
            if won:
                # Until the play panel shows, the focus waits on the tile dropped.
                self.expect_heard_focus_only_on([b.tiles[tile], b.play])
                self.expect_announced(f"hai vinto! parole trovate: {score} su 10")
            else:
                self.expect_heard_focus_only_on([b.tiles[after]])
                self.expect_announced(f"giusto: {word}. parole trovate: {score} su 10")
                if score == 1:
                    self.tab_round(after)
        self.step = "won"
        self.check("showing" in states(b.play), "GIOCA not shown after the game is won")
        for t, tile in b.tiles.items():
            self.check("focusable" not in states(tile), f"empty tile {t} still in the Tab order")

    def tab_round(self, start):
        """Tab goes round the tiles that show a syllable and the other
        controls, never an emptied tile."""
        b = self.board
        ring = [b.tiles[t] for t in b.tiles_with_syllables()] + [b.exit, b.flag, b.letter_case, b.sound]
        at = ring.index(b.tiles[start])
        for step in range(1, len(ring) + 1):
            expected = ring[(at + step) % len(ring)]
            key(KEY_TAB)
            self.wait_focus(f"Tab to {describe(expected)}", expected, alone=False)

    def language_list(self):
        self.step = "language list"
        b = self.board
        act(b.flag, "Press")
        wait_for("the language list open", lambda: any("showing" in states(a) and a.getRole() == pyatspi.ROLE_LIST_ITEM
                                                        for a in descendants(b.languages)))
        self.expect_language_list_labelled()
        key(KEY_ESCAPE)
        wait_for("the language list closed", lambda: not any(
            "showing" in states(a) for a in descendants(b.languages) if a.getRole() == pyatspi.ROLE_LIST))
        wait_for("the focus back on the board", lambda: any(
            a.getRole() != pyatspi.ROLE_LIST_ITEM for a in self.focused()))
        focus = self.focused()
        self.check(len(focus) == 1, f"more than one object focused: {[describe(a) for a in focus]}")

    def leave(self):
        self.step = "ESCI"
        act(self.board.exit, "Press")
        try:
            status = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("quendo still running after ESCI")
        self.check(status == 0, f"quendo ended with status {status}")

    def finish(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        if self.failures:
            self.output.seek(0)
            sys.stderr.write(self.output.read().decode(errors="replace"))


def main(game):
    play = Play(game)
    try:
        play.run()
    except Failure as failure:
        play.failures.append(f"[{play.step}] {failure}")
    finally:
        play.finish()
    for failure in play.failures:
        print("FAILED:", failure, file=sys.stderr)
    if not play.failures:
        print("quendo through the accessibility tree: a whole game played, every check passed")
    return 1 if play.failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    sys.exit(main(os.path.abspath(sys.argv[1])))
