"""Runs scripts/header_loops.py over small trees, each with one fault planted in a clean tree, and once over the
clean tree itself."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "header_loops.py")

# A tree in which every include goes the allowed way, each spelled as the compiler may take it: from the root,
# from the including file's folder, in angle brackets, and through an include folder of the build.
CLEAN = {
    "cmake/targets.cmake": "function(orvane_library name)\n"
    "  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})\nendfunction()\n",
    "sample/CMakeLists.txt": "target_include_directories(sample PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/generator)\n",
    "host/system/file.h": "#pragma once\n#include <cstdint>\n",
    "host/system/file.cpp": '#include "host/system/file.h"\n#include <unistd.h>\n',
    "engine/core/name.h": '#pragma once\n#include "host/system/file.h"\n#include <vector>\n',
    "engine/math/vector.h": "#pragma once\n#include <cstddef>\n",
    "engine/io/reader.h": '#pragma once\n#include <engine/core/name.h>\n#include "gtest/gtest.h"\n',
    "game/base/kinds.h": "#pragma once\n#include <cstdint>\n",
    "game/actors/heroes/player_state.h": '#pragma once\n#include "../../base/kinds.h"\n'
    '#include "engine/io/reader.h"\n',
    "game/actors/heroes/player.h": '#pragma once\n#include "player_state.h"\n#include <game/base/kinds.h>\n',
    "game/actors/heroes/player.cpp": '#include "game/actors/heroes/player.h"\n'
    '#include "../../interface/hud/hud_main.h"\n',
    "game/interface/hud/hud_main.h": '#pragma once\n#include "game/base/kinds.h"\n',
    "authoring/byte_writer.h": '#pragma once\n#include "game/base/kinds.h"\n',
    "sample/generator/data_folder.h": "#pragma once\n#include <string>\n",
    "sample/main.cpp": '#include <data_folder.h>\n#include "authoring/byte_writer.h"\n'
    '#include "game/interface/hud/hud_main.h"\n',
    "tests/game/player_test.cpp": '#include "sample/generator/data_folder.h"\n',
}

# Each row plants one fault: the files that it adds or replaces, and the line with which the check names it.
PLANTED = [
    (
        "an actor header includes the interface through a relative path",
        {"game/actors/heroes/player.h": '#pragma once\n#include "../../interface/hud/hud_main.h"\n'},
        "game/actors/heroes/player.h (actors) includes game/interface/hud/hud_main.h (interface)"
        ' as "../../interface/hud/hud_main.h", a layer above it',
    ),
    (
        "an actor header includes the interface in angle brackets",
        {"game/actors/heroes/player.h": "#pragma once\n#include <game/interface/hud/hud_main.h>\n"},
        "game/actors/heroes/player.h (actors) includes game/interface/hud/hud_main.h (interface)"
        " as <game/interface/hud/hud_main.h>, a layer above it",
    ),
    (
        "an engine header includes a game header",
        {"engine/core/name.h": '#pragma once\n#include "game/base/kinds.h"\n'},
        "engine/core/name.h includes game/base/kinds.h: engine/ includes nothing of game/",
    ),
    (
        "a host header includes an engine header",
        {"host/system/file.h": '#pragma once\n#include "engine/math/vector.h"\n'},
        "host/system/file.h includes engine/math/vector.h: host/ includes nothing of engine/",
    ),
    (
        "a host source includes a game header",
        {"host/system/file.cpp": "#include <game/base/kinds.h>\n"},
        "host/system/file.cpp includes game/base/kinds.h as <game/base/kinds.h>: host/ includes nothing of game/",
    ),
    (
        "a game header includes an authoring header",
        {"game/actors/heroes/player_state.h": '#pragma once\n#include "authoring/byte_writer.h"\n'},
        "game/actors/heroes/player_state.h includes authoring/byte_writer.h: game/ includes nothing of authoring/",
    ),
    (
        "a game source includes a sample header through the sample's include folder",
        {"game/actors/heroes/player.cpp": "#include <data_folder.h>\n"},
        "game/actors/heroes/player.cpp includes sample/generator/data_folder.h as <data_folder.h>:"
        " game/ includes nothing of sample/",
    ),
    (
        "an authoring header includes a sample header",
        {"authoring/byte_writer.h": '#pragma once\n#include "../sample/generator/data_folder.h"\n'},
        "authoring/byte_writer.h includes sample/generator/data_folder.h as"
        ' "../sample/generator/data_folder.h": authoring/ includes nothing of sample/',
    ),
    (
        "two subjects of the engine include each other",
        {"engine/core/name.h": '#pragma once\n#include "engine/io/reader.h"\n'},
        "1 loop(s) wider than one folder below the top, in the includes of headers",
    ),
    (
        "a game folder has no layer",
        {"game/actors/pets/pet.h": "#pragma once\n"},
        "game/actors/pets has no layer: give it one in LAYERS of scripts/header_loops.py",
    ),
]


def run_check(files):
    """Writes the clean tree with the files given over it, runs the check there, and returns its result."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**CLEAN, **files}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        os.makedirs(os.path.join(root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(root, "scripts"))
        script = os.path.join(root, "scripts", os.path.basename(SCRIPT))
        return subprocess.run([sys.executable, script, "--quiet"], capture_output=True, text=True, check=False)


class HeaderCheckTest(unittest.TestCase):
    def test_clean_tree_passes_and_counts_the_sources_that_include_a_layer_up(self):
        result = run_check({})
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("1 source include(s) up a layer, in game/", result.stdout)

    def test_each_planted_fault_fails(self):
        for name, files, line in PLANTED:
            with self.subTest(name):
                result = run_check(files)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(line, result.stdout.splitlines())


if __name__ == "__main__":
    unittest.main()
