#!/usr/bin/env python3
"""Waits until a Wayland compositor answers a client, with a bound.

    wayland_ready.py SOCKET SECONDS INTERFACE...

Connects to SOCKET (a path), asks for the registry and for a round trip (wl_display
get_registry and sync) and waits for the round trip's callback; then the interfaces the
compositor announced must include every INTERFACE. Retries until SECONDS have passed.
Prints the announced interfaces; exit status 0 when the compositor answered with all of
them, 1 otherwise. Speaks the wire protocol itself, so it needs no Wayland library.
"""

import socket
import struct
import sys
import time

DISPLAY_ID, REGISTRY_ID, CALLBACK_ID = 1, 2, 3
GET_REGISTRY, SYNC = 1, 0  # wl_display requests
GLOBAL = 0  # wl_registry event
DONE = 0  # wl_callback event
ERROR = 0  # wl_display event


def request(object_id, opcode, *words):
    body = b"".join(struct.pack("<I", w) for w in words)
    return struct.pack("<II", object_id, (8 + len(body)) << 16 | opcode) + body


def round_trip(path, deadline):
    """The interfaces announced before the round trip's callback came back."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(max(0.1, deadline - time.monotonic()))
        s.connect(path)
        s.sendall(request(DISPLAY_ID, GET_REGISTRY, REGISTRY_ID)
                  + request(DISPLAY_ID, SYNC, CALLBACK_ID))
        data = b""
        interfaces = []
        while True:
            while len(data) >= 8:
                object_id, size_opcode = struct.unpack_from("<II", data)
                size, opcode = size_opcode >> 16, size_opcode & 0xFFFF
                if size < 8:
                    raise OSError(f"malformed message of {size} bytes")
                if len(data) < size:
                    break
                body, data = data[8:size], data[size:]
                if object_id == REGISTRY_ID and opcode == GLOBAL:
                    length = struct.unpack_from("<I", body, 4)[0]
                    interfaces.append(body[8:8 + length - 1].decode())
                elif object_id == CALLBACK_ID and opcode == DONE:
                    return interfaces
                elif object_id == DISPLAY_ID and opcode == ERROR:
                    raise OSError("the compositor reported a protocol error")
            chunk = s.recv(65536)
            if not chunk:
                raise OSError("the compositor closed the connection")
            data += chunk


def main():
    path, seconds, wanted = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    deadline = time.monotonic() + seconds
    last = "no attempt"
    while time.monotonic() < deadline:
        try:
            interfaces = round_trip(path, deadline)
            missing = [i for i in wanted if i not in interfaces]
            if not missing:
                print("compositor answered with", " ".join(sorted(interfaces)))
                return 0
            last = f"it announces no {', '.join(missing)}"
        except OSError as error:
            last = str(error) or type(error).__name__
        time.sleep(0.1)
    print(f"the compositor at {path} did not answer within {seconds:.0f} s ({last})")
    return 1


if __name__ == "__main__":
    sys.exit(main())
