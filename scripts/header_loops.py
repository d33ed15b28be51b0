#!/usr/bin/env python3
"""Checks how the headers of host/, engine/ and game/ include each other: the loops among folders, and the layers
of game/.

Loops: a folder's headers may include each other freely, and folders inside one subject (a folder just below the
top, like engine/graphics or game/world) may form a loop; a loop that reaches further than that fails the check.
For each loop it prints the folders and the includes that close it.

Layers: each folder of game/ has a layer in LAYERS, lowest first, and a header includes only headers of its own
layer or below. Each include that goes up a layer fails the check, and so does a game folder that has no layer.

It exits with 1 when a check fails, and says why. Sources may include across layers and are not checked.

usage: scripts/header_loops.py [--sources] [--quiet] [ROOT...]
  --sources  counts the includes of .cpp files in the loops too (a picture of coupling that never fails)
  --quiet    prints only the loops that fail the check
  ROOT       the top folders to read, host engine game by default
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# The layers of game/, lowest first. docs/architecture.md draws them.
LAYER_ORDER = ("base", "data", "world", "actors", "play", "interface", "app")

# The layer of each folder of game/ that holds headers or sources. game/framework holds only game.h, the hub,
# which names every manager but includes none, so every layer may reach it.
LAYERS = {
    "game/base": "base",
    "game/framework": "base",
    "game/framework/data": "data",
    "game/framework/progress": "data",
    "game/framework/resources": "data",
    "game/framework/services": "data",
    "game/world/elements": "world",
    "game/world/grid": "world",
    "game/world/ground": "world",
    "game/world/level": "world",
    "game/world/library": "world",
    "game/world/visuals": "world",
    "game/world/walls": "world",
    "game/world/zones": "world",
    "game/actors": "actors",
    "game/actors/animals": "actors",
    "game/actors/characters": "actors",
    "game/actors/enemies": "actors",
    "game/actors/heroes": "actors",
    "game/actors/mechanisms": "actors",
    "game/actors/mechanisms/controls": "actors",
    "game/actors/mechanisms/moving": "actors",
    "game/actors/mechanisms/objects": "actors",
    "game/actors/mechanisms/script": "actors",
    "game/framework/play": "play",
    "game/framework/view": "play",
    "game/interface/gui": "interface",
    "game/interface/hud": "interface",
    "game/interface/hud/widgets": "interface",
    "game/interface/menu": "interface",
    "game/interface/pages": "interface",
    "game/interface/pages/campaign": "interface",
    "game/interface/pages/options": "interface",
    "game/interface/presentation": "interface",
    "game/interface/text": "interface",
    "game/framework/app": "app",
    "game/framework/flow": "app",
    "game/framework/debug": "app",
}


def read_includes(roots, with_sources):
    """Maps each file to the project files that it includes, all as paths from the repository's root."""
    suffixes = (".h", ".cpp") if with_sources else (".h",)
    files = {}
    for root in roots:
        for folder, _, names in os.walk(root):
            for name in names:
                if name.endswith(suffixes):
                    path = os.path.join(folder, name)
                    with open(path, encoding="utf-8") as text:
                        files[path] = INCLUDE.findall(text.read())
    return files


def folder_graph(files):
    """Edges between folders, each with the includes that make it."""
    edges = defaultdict(lambda: defaultdict(list))
    for path, included in files.items():
        source = os.path.dirname(path)
        for target in included:
            folder = os.path.dirname(target)
            if folder != source and os.path.exists(target):
                edges[source][folder].append((path, target))
    return edges


def strong_components(nodes, edges):
    """Tarjan's algorithm, iterative, in a fixed order so that the report repeats."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []
    counter = 0
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, {})))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                components.append(sorted(component))
    return components


def subject(folder):
    """The folder just below the top that holds this one: engine/graphics for engine/graphics/device."""
    parts = folder.split("/")
    return "/".join(parts[:2]) if len(parts) >= 2 else None


def is_allowed(component):
    """A loop whose folders all lie inside one subject stays within it; anything wider is a loop between subjects."""
    subjects = {subject(member) for member in component}
    return len(subjects) == 1 and None not in subjects


def check_loops(files, with_sources, quiet):
    """Prints the loops among folders; returns how many are too wide."""
    edges = folder_graph(files)
    nodes = {os.path.dirname(path) for path in files}
    failed = 0
    for component in strong_components(nodes, edges):
        if len(component) < 2:
            continue
        allowed = is_allowed(component)
        failed += not allowed
        if quiet and allowed:
            continue
        verdict = "allowed: inside " + subject(component[0]) if allowed else "too wide"
        print(f"loop of {len(component)} folders ({verdict}):")
        members = set(component)
        for source in component:
            for target in sorted(set(edges[source]) & members):
                print(f"  {source} -> {target}")
                for path, included in sorted(edges[source][target]):
                    print(f"      {path} includes {included}")
    kind = "includes of headers and sources" if with_sources else "includes of headers"
    print(f"{failed} loop(s) wider than one folder below the top, in the {kind}")
    return failed


def check_layers(files):
    """Prints each game folder without a layer and each header include that goes up a layer; returns how many."""
    folders = sorted({os.path.dirname(path) for path in files if path.startswith("game/")})
    unlisted = [folder for folder in folders if LAYERS.get(folder) is None]
    for folder in unlisted:
        print(f"{folder} has no layer: give it one in LAYERS of scripts/header_loops.py")
    rank = {name: position for position, name in enumerate(LAYER_ORDER)}
    upward = 0
    for path in sorted(files):
        source = LAYERS.get(os.path.dirname(path))
        if not path.endswith(".h") or source is None:
            continue
        for included in files[path]:
            target = LAYERS.get(os.path.dirname(included))
            if target is not None and rank[target] > rank[source]:
                print(f"{path} ({source}) includes {included} ({target}), a layer above it")
                upward += 1
    print(f"{upward} header include(s) up a layer, {len(unlisted)} folder(s) without one, in game/")
    return upward + len(unlisted)


def main(arguments):
    with_sources = "--sources" in arguments
    quiet = "--quiet" in arguments
    roots = [a for a in arguments if not a.startswith("--")] or ["host", "engine", "game"]
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    files = read_includes(roots, with_sources)
    failed = check_loops(files, with_sources, quiet)
    if with_sources:
        return 0
    if any(path.startswith("game/") for path in files):
        failed += check_layers(files)
    if failed:
        print("the header check failed: see above", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
