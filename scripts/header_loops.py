#!/usr/bin/env python3
"""Checks how the files of host/, engine/, game/, authoring/ and sample/ include each other: the direction between
the top folders, the loops among folders, and the layers of game/.

Each include is resolved as the compiler resolves it: a quoted path first from the including file's own folder,
then, quoted or in angle brackets, from each include folder that the CMake files give (target_include_directories;
the repository's root is one). An include that reaches no file of the repository, like the standard library or a
system header, lies outside and is ignored, and so is one that a macro names.

Direction: each top folder includes only its own files and those of the top folders in REACHES, headers and sources
alike: host nothing of engine or game, engine nothing of game, game nothing of authoring or sample, and authoring
nothing of sample. tests/ and bench/ may include anything.

Loops: a folder's headers may include each other freely, and folders inside one subject (a folder just below the
top, like engine/graphics or game/world) may form a loop; a loop that reaches further than that fails the check.
For each loop it prints the folders and the includes that close it.

Layers: each folder of game/ has a layer in LAYERS, lowest first, and a header includes only headers of its own
layer or below. Each include that goes up a layer fails the check, and so does a game folder that has no layer.
Sources may include across layers: it prints how many of their includes go up a layer, so that a rise shows, and
never fails on it.

It exits with 1 when a check fails, and says why.

usage: scripts/header_loops.py [--sources] [--quiet] [ROOT...]
  --sources  counts the includes of .cpp files in the loops too (a picture of coupling that never fails)
  --quiet    prints only the loops that fail the check
  ROOT       the folders to read, host engine game authoring sample by default
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:"([^"\n]+)"|<([^>\n]+)>)', re.MULTILINE)
INCLUDE_FOLDERS = re.compile(r"\b(target_)?include_directories\s*\(([^)]*)\)", re.IGNORECASE)
CMAKE_KEYWORDS = {"SYSTEM", "BEFORE", "AFTER", "PUBLIC", "PRIVATE", "INTERFACE"}
# What a build folder holds is generated, so an include folder there reaches no file of the repository.
BUILD_FOLDERS = ("${PROJECT_BINARY_DIR}", "${CMAKE_BINARY_DIR}", "${CMAKE_CURRENT_BINARY_DIR}")

DEFAULT_ROOTS = ("host", "engine", "game", "authoring", "sample")

# The top folders that each top folder's files may include besides their own. docs/architecture.md draws them.
REACHES = {
    "host": (),
    "engine": ("host",),
    "game": ("engine", "host"),
    "authoring": ("game", "engine", "host"),
    "sample": ("authoring", "game", "engine", "host"),
}

# The layers of game/, lowest first. docs/architecture.md draws them.
LAYER_ORDER = ("base", "data", "world", "actors", "play", "interface", "app")

# The layer of each folder of game/ that holds headers or sources. game/framework holds only game.h, the hub,
# which names every manager but includes none, so every layer may reach it. game/ itself holds the program's main,
# which stands above everything.
LAYERS = {
    "game": "app",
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


def cmake_files():
    """The CMake files of the repository, leaving out hidden folders and build folders."""
    for folder, folders, names in os.walk("."):
        folders[:] = sorted(f for f in folders if not f.startswith(".") and not (folder == "." and f == "build"))
        if "CMakeCache.txt" in names:
            folders[:] = []
            continue
        for name in sorted(names):
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                yield os.path.normpath(os.path.join(folder, name))


def include_folders():
    """The folders of the repository that the CMake files add to the include path, as paths from its root ("." for
    the root itself). Exits, naming the file, on a folder that it cannot tell, so that the check never goes blind."""
    found = []
    for path in cmake_files():
        with open(path, encoding="utf-8") as text:
            lines = [line.split("#", 1)[0] for line in text.read().splitlines()]
        here = os.path.dirname(path) or "."
        for call in INCLUDE_FOLDERS.finditer("\n".join(lines)):
            words = call.group(2).split()
            for word in words[1:] if call.group(1) else words:
                if word.upper() in CMAKE_KEYWORDS or word.startswith(BUILD_FOLDERS):
                    continue
                variable = re.match(r"\$\{(\w+)\}", word)
                name, rest = (variable.group(1), word[variable.end() :]) if variable else (None, word)
                if name in ("PROJECT_SOURCE_DIR", "CMAKE_SOURCE_DIR"):
                    folder = "." + rest
                elif name == "CMAKE_CURRENT_SOURCE_DIR" and path.endswith("CMakeLists.txt"):
                    folder = here + rest
                elif "$" in word:
                    sys.exit(f"{path}: cannot tell which folder {word} is: teach include_folders() of "
                             "scripts/header_loops.py to read it")
                else:
                    folder = os.path.join(here, word)
                folder = os.path.relpath(folder)
                if folder != ".." and not folder.startswith("../") and folder not in found:
                    found.append(folder)
    return found


def resolve(path, name, quoted, folders):
    """The file of the repository that the compiler takes for an include, or None if it takes one outside or none."""
    for folder in ([os.path.dirname(path)] if quoted else []) + folders:
        candidate = os.path.join(folder, name)
        if os.path.isfile(candidate):
            candidate = os.path.relpath(candidate)
            return None if candidate == ".." or candidate.startswith("../") else candidate
    return None


def read_includes(roots):
    """Maps each header and source to the files of the repository that it includes, each as (file, include as
    written), the files as paths from the repository's root."""
    folders = include_folders()
    files = {}
    for root in roots:
        for folder, subfolders, names in os.walk(os.path.normpath(root)):
            subfolders.sort()
            for name in sorted(names):
                if name.endswith((".h", ".cpp")):
                    path = os.path.join(folder, name)
                    with open(path, encoding="utf-8") as text:
                        found = INCLUDE.findall(text.read())
                    files[path] = []
                    for quoted, angled in found:
                        target = resolve(path, quoted or angled, bool(quoted), folders)
                        if target is not None:
                            files[path].append((target, f'"{quoted}"' if quoted else f"<{angled}>"))
    return files


def spelling(target, written):
    """How an include spells its file, for the report, where that differs from the file's path."""
    return "" if written == f'"{target}"' else f" as {written}"


def top(path):
    return path.split("/", 1)[0]


def check_direction(files):
    """Prints each include that goes against the direction of the top folders; returns how many."""
    against = 0
    for path in sorted(files):
        source = top(path)
        if source not in REACHES:
            continue
        for target, written in files[path]:
            if top(target) != source and top(target) not in REACHES[source]:
                spelled = spelling(target, written)
                print(f"{path} includes {target}{spelled}: {source}/ includes nothing of {top(target)}/")
                against += 1
    print(f"{against} include(s) against the direction of the top folders")
    return against


def folder_graph(files):
    """Edges between folders, each with the includes that make it."""
    edges = defaultdict(lambda: defaultdict(list))
    for path, included in files.items():
        source = os.path.dirname(path)
        for target, written in included:
            folder = os.path.dirname(target)
            if folder != source:
                edges[source][folder].append((path, target + spelling(target, written)))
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
    if not with_sources:
        files = {path: included for path, included in files.items() if path.endswith(".h")}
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
    """Prints each game folder without a layer and each header include that goes up a layer, and counts the
    sources' includes that do; returns how many of the first two there are."""
    folders = sorted({os.path.dirname(path) for path in files if path.startswith("game/")})
    unlisted = [folder for folder in folders if LAYERS.get(folder) is None]
    for folder in unlisted:
        print(f"{folder} has no layer: give it one in LAYERS of scripts/header_loops.py")
    rank = {name: position for position, name in enumerate(LAYER_ORDER)}
    upward = from_sources = 0
    for path in sorted(files):
        source = LAYERS.get(os.path.dirname(path))
        if source is None:
            continue
        for included, written in files[path]:
            target = LAYERS.get(os.path.dirname(included))
            if target is None or rank[target] <= rank[source]:
                continue
            if path.endswith(".cpp"):
                from_sources += 1
                continue
            print(f"{path} ({source}) includes {included} ({target}){spelling(included, written)}, a layer above it")
            upward += 1
    print(f"{upward} header include(s) up a layer, {len(unlisted)} folder(s) without one, in game/")
    print(f"{from_sources} source include(s) up a layer, in game/: allowed, counted so that a rise shows")
    return upward + len(unlisted)


def main(arguments):
    with_sources = "--sources" in arguments
    quiet = "--quiet" in arguments
    roots = [a for a in arguments if not a.startswith("--")] or list(DEFAULT_ROOTS)
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    files = read_includes(roots)
    failed = check_loops(files, with_sources, quiet)
    if with_sources:
        return 0
    failed += check_direction(files)
    if any(path.startswith("game/") for path in files):
        failed += check_layers(files)
    if failed:
        print("the include check failed: see above", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
