#!/usr/bin/env python3
"""Kinemo on a real X server, with a window manager and without.

The settings dialog, opened from the toolbar as a user opens it, must show its face colour and
its texts on the screen, read back through the X server. Without a window manager, which would
honour its maximized state, the main window must take the whole screen itself. Then an 8-bit
screen, on which Qt can paint nothing, must be reported on the terminal instead of leaving black
windows unexplained.

usage: xorg_smoke.py KINEMO KINEMO_APPEND EXPERIMENT PICTURE
Exits 77 (skipped) when Xvfb or a window manager is missing. PICTURE gets the dialog as the
screen showed it, for a person to look at.
"""

import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIPPED = 77
FACE = (192, 192, 192)  # clBtnFace
SETTINGS_TITLE = "实验设置"
SETTINGS_BUTTON = (16, 16)  # the toolbar's first button, in the main window
WINDOW_MANAGERS = (["openbox", "--sm-disable"], ["icewm"])


class Failure(Exception):
    pass


class Processes:
    """What the test started; each is ended with its process group, and only those."""

    def __init__(self):
        self.started = []

    def start(self, args, env, **kw):
        p = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, start_new_session=True, **kw)
        self.started.append(p)
        return p

    @staticmethod
    def signal_group(p, sig):
        try:
            os.killpg(p.pid, sig)
        except ProcessLookupError:
            pass  # ended meanwhile

    def end_all(self):
        for p in reversed(self.started):
            if p.poll() is None:
                self.signal_group(p, signal.SIGTERM)
        deadline = time.monotonic() + 3
        for p in reversed(self.started):
            try:
                p.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                self.signal_group(p, signal.SIGKILL)
                p.wait()
        self.started.clear()


def wait_for(what, probe, seconds):
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def start_xvfb(procs, env, depth):
    """An X server on a free display; returns the display name once it accepts clients."""
    read_end, write_end = os.pipe()
    procs.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"1280x800x{depth}",
                 "-nolisten", "tcp", "-noreset"], env, pass_fds=(write_end,),
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 10
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(read_end, 16) if ready else b""
        if not chunk:
            raise Failure("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return ":" + number.decode().strip()


def run(args, env):
    return subprocess.run(args, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=10)


def visible_windows(env, *match):
    out = run(["xdotool", "search", "--onlyvisible", *match], env)
    return out.stdout.split()


def read_xwd(data):
    """(width, height, rows of (r, g, b)) of a TrueColor XWD image."""
    h = struct.unpack(">25I", data[:100])
    header_size, depth, width, height = h[0], h[3], h[4], h[5]
    byte_order, bytes_per_line, visual_class = h[7], h[12], h[13]
    masks, ncolors = h[14:17], h[19]
    if visual_class not in (4, 5) or depth < 15:
        raise Failure(f"screen image of depth {depth}, visual class {visual_class}")
    pixels = data[header_size + 12 * ncolors:]
    size = bytes_per_line // width
    order = "little" if byte_order == 0 else "big"

    def channel(value, mask):
        shift = (mask & -mask).bit_length() - 1
        top = mask >> shift
        return ((value & mask) >> shift) * 255 // top

    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * size]
        row = []
        for x in range(0, width * size, size):
            v = int.from_bytes(line[x:x + size], order)
            row.append(tuple(channel(v, m) for m in masks))
        rows.append(row)
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def judge_dialog(width, height, rows):
    """(painted, what was seen): a painted dialog is mostly face colour, with its texts."""
    face = sum(p == FACE for row in rows for p in row)
    # Dark runs along the rows: the settings dialog's texts make about 5,000, its frames and
    # boxes alone under 1,000, a black window one a row.
    strokes = 0
    for row in rows:
        dark_before = False
        for p in row:
            dark = sum(p) < 3 * 80
            strokes += dark and not dark_before
            dark_before = dark
    share = face / (width * height)
    seen = f"face colour on {share:.0%} of {width}x{height}, {strokes} dark strokes"
    return share >= 0.5 and strokes >= 2000, seen


def check_settings_dialog(procs, env, program, picture):
    env = dict(env, DISPLAY=start_xvfb(procs, env, 24))
    wm = next(w for w in WINDOW_MANAGERS if shutil.which(w[0]))
    procs.start(wm, env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A managing window manager announces its desktops.
    wait_for(f"{wm[0]} to manage the screen",
             lambda: run(["xdotool", "get_num_desktops"], env).returncode == 0, 10)
    procs.start([program], env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    main = wait_for("the main window", lambda: visible_windows(env, "--classname", "Kinemo"),
                    15)[0]

    title = ["--name", f"^{SETTINGS_TITLE}$"]

    def click_settings():
        # The first click may come before the toolbar is ready; a second one is harmless.
        run(["xdotool", "mousemove", "--window", main, *map(str, SETTINGS_BUTTON), "click", "1"],
            env)
        try:
            return wait_for("the settings dialog", lambda: visible_windows(env, *title), 2)
        except Failure:
            return None

    dialog = wait_for("the settings dialog after clicking", click_settings, 10)[0]

    # The window may be mapped a moment before it is painted.
    deadline = time.monotonic() + 5
    while True:
        shot = run(["xwd", "-silent", "-id", dialog], env)
        if shot.returncode != 0:
            raise Failure("xwd could not read the dialog: " + shot.stderr.decode(errors="replace"))
        width, height, rows = read_xwd(shot.stdout)
        painted, seen = judge_dialog(width, height, rows)
        if painted or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    write_png(picture, width, height, rows)
    if not painted:
        raise Failure(f"the settings dialog is not painted ({seen}); see {picture}")
    print(f"settings dialog: {seen}")


def check_unmanaged_screen_filled(procs, env, program):
    env = dict(env, DISPLAY=start_xvfb(procs, env, 24))
    procs.start([program], env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    main = wait_for("the main window", lambda: visible_windows(env, "--classname", "Kinemo"),
                    15)[0]
    seen = []

    def fills_screen():
        out = run(["xdotool", "getwindowgeometry", "--shell", main], env).stdout.decode()
        g = dict(line.split("=", 1) for line in out.split())
        seen.append(f"{g.get('WIDTH')}x{g.get('HEIGHT')} at {g.get('X')},{g.get('Y')}")
        return seen[-1] == "1280x800 at 0,0"

    try:
        wait_for("the main window to fill the screen", fills_screen, 5)
    except Failure:
        raise Failure(f"without a window manager the main window stays {seen[-1]}, "
                      "not 1280x800 at 0,0") from None
    print(f"without a window manager: main window {seen[-1]}")


def check_eight_bit_report(procs, env, program, work):
    env = dict(env, DISPLAY=start_xvfb(procs, env, 8))
    log_path = os.path.join(work, "eight-bit.log")
    with open(log_path, "wb") as log:
        procs.start([program], env, stdout=subprocess.DEVNULL, stderr=log)

    def reported():
        with open(log_path, "rb") as f:
            return b"Kinemo: the display's 8-bit colour cannot be painted on" in f.read()

    wait_for("Kinemo to report the 8-bit screen", reported, 10)


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    kinemo, append, experiment, picture = argv[1:]
    if not shutil.which("Xvfb") or not any(shutil.which(w[0]) for w in WINDOW_MANAGERS):
        print("skipped: needs Xvfb and openbox or icewm (scripts/bootstrap installs them)")
        return SKIPPED
    missing = [t for t in ("xdotool", "xwd") if not shutil.which(t)]
    if missing:
        print(f"missing {' '.join(missing)} (scripts/bootstrap installs them)", file=sys.stderr)
        return 1

    with tempfile.TemporaryDirectory(prefix="kinemo-xorg-") as work:
        program = os.path.join(work, "Kinemo")
        made = subprocess.run([append, kinemo, experiment, program], capture_output=True)
        if made.returncode != 0:
            print(made.stdout.decode() + made.stderr.decode(), file=sys.stderr)
            return 1
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=runtime,
                   HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_CACHE_HOME=os.path.join(work, "cache"))
        procs = Processes()
        # A time-out's SIGTERM still ends what was started.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
        try:
            check_settings_dialog(procs, env, program, picture)
            procs.end_all()
            check_unmanaged_screen_filled(procs, env, program)
            procs.end_all()
            check_eight_bit_report(procs, env, program, work)
        except (Failure, subprocess.TimeoutExpired) as e:
            print(f"FAILED: {e}", file=sys.stderr)
            return 1
        finally:
            procs.end_all()
    print("the settings dialog is painted on the X server; unmanaged, the main window fills "
          "the screen; an 8-bit screen is reported")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
