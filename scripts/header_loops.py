#!/usr/bin/env python3
"""Prints the loops among the folders of host/, engine/ and game/ that headers make by including each other.

A folder's headers may include each other freely, and a folder and its sub-folders may form a loop; a loop that
reaches further than that fails the check. For each loop it prints the folders and the includes that close it.

usage: scripts/header_loops.py [--sources] [--quiet] [ROOT...]
  --sources  counts the includes of .cpp files too (a picture of coupling; the check itself reads headers)
  --quiet    prints only the loops that fail the check
  ROOT       the top folders to read, host engine game by default
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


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


def is_allowed(component):
    """A folder with its own sub-folders is one subject; anything wider is a loop between subjects."""
    top = min(component, key=len)
    return all(member == top or os.path.dirname(member) == top for member in component)


def main(arguments):
    with_sources = "--sources" in arguments
    quiet = "--quiet" in arguments
    roots = [a for a in arguments if not a.startswith("--")] or ["host", "engine", "game"]
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    files = read_includes(roots, with_sources)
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
        verdict = "allowed: a folder and its sub-folders" if allowed else "too wide"
        print(f"loop of {len(component)} folders ({verdict}):")
        members = set(component)
        for source in component:
            for target in sorted(set(edges[source]) & members):
                print(f"  {source} -> {target}")
                for path, included in sorted(edges[source][target]):
                    print(f"      {path} includes {included}")
    kind = "includes of headers and sources" if with_sources else "includes of headers"
    print(f"{failed} loop(s) wider than a folder and its sub-folders, in the {kind} of {' '.join(roots)}")
    return 1 if failed and not with_sources else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
