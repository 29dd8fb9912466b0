#!/usr/bin/env python3
"""Fails when the rooms (the top-level folders of the source tree) include each other.

A room leans on another when one of its files, tests included, has
`#include "other/..."`. The rooms are layers: a room may lean on those below it,
never on one that leans back on it. The check reads every C++ file under the given
root, finds each pair of rooms that include each other and each longer ring of
rooms, and names a file on each side of every lean that closes one.

    check_rooms.py [ROOT]     (ROOT: the source tree; by default the one holding this script)
"""

import collections
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".c", ".cc", ".cpp", ".cxx", ".h", ".hh", ".hpp", ".inc"}
# Build trees (build/, and any other folder holding a CMakeCache.txt).
SKIPPED = {"build"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def leans(root):
    """{(room, other room): [(including file, included path), ...]} for the tree."""
    rooms = {p.name for p in root.iterdir()
             if p.is_dir() and not p.name.startswith(".") and p.name not in SKIPPED
             and not (p / "CMakeCache.txt").exists()}
    found = collections.defaultdict(list)
    for room in sorted(rooms):
        for path in sorted((root / room).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for included in INCLUDE.findall(text):
                other = included.split("/", 1)[0]
                if "/" in included and other in rooms and other != room:
                    found[(room, other)].append((path.relative_to(root).as_posix(), included))
    return found


def rings(edges):
    """The strongly connected groups of two rooms or more (Tarjan), each sorted."""
    graph = collections.defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(groups), graph


def shortest_ring(graph, group, start):
    """The shortest ring of three rooms or more from start through group, or None."""
    queue = collections.deque([[start]])
    while queue:
        path = queue.popleft()
        for nxt in sorted(graph[path[-1]] & set(group)):
            if nxt == start and len(path) >= 3:
                return path
            if nxt not in path:
                queue.append(path + [nxt])
    return None


def example(found, a, b):
    files = found[(a, b)]
    more = f" (and {len(files) - 1} more)" if len(files) > 1 else ""
    return f'{files[0][0]} includes "{files[0][1]}"{more}'


def problems(root):
    found = leans(root)
    groups, graph = rings(found)
    out = []
    for group in groups:
        pairs = [(a, b) for a in group for b in group if a < b and b in graph[a] and a in graph[b]]
        for a, b in pairs:
            out.append(f"{a}/ and {b}/ include each other:\n"
                       f"  {example(found, a, b)}\n  {example(found, b, a)}")
        seen = set()
        for start in group:
            ring = shortest_ring(graph, group, start)
            if ring is None:
                continue
            # The same ring from another start is the same ring.
            turn = ring.index(min(ring))
            key = tuple(ring[turn:] + ring[:turn])
            if key in seen:
                continue
            seen.add(key)
            steps = list(zip(key, key[1:] + key[:1]))
            out.append(" -> ".join(f"{r}/" for r in key + key[:1]) + " is a ring:\n" +
                       "\n".join(f"  {example(found, a, b)}" for a, b in steps))
    return out


def main(argv):
    root = pathlib.Path(argv[1] if len(argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = problems(root.resolve())
    for problem in found:
        print(problem, file=sys.stderr)
    if found:
        print(f"{len(found)} include cycle(s) between rooms: a room may include only rooms "
              "that do not include it back.", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
