#!/usr/bin/env python3
"""Writes the fuzzing seeds that reproduce hostile files: blocks nested past the reader's limit,
a line without end, and lists longer than they may be. Small enough for the fuzzers' -max_len.
Usage: tests/fuzz/make_seeds.py (writes into tests/fuzz/corpus/)."""
import os

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def write(folder, name, lines, end=True):
    os.makedirs(os.path.join(here, folder), exist_ok=True)
    text = "\r\n".join(lines) + ("\r\n" if end else "")
    with open(os.path.join(here, folder, name), "w", newline="", encoding="latin-1") as f:
        f.write(text)


def nested(head, keyword, name, depth, tail):
    return head + [f"{keyword} {name}"] * depth + [f"End {keyword}"] * depth + tail


site_names = ["File Lumetra Site File", "  Object Config Data", "    Object Custom PlaceNames Page",
              "      Object Custom Place Names", "        ObjectArray Custom Names", "          Max = 44"]
site_tail = ["        End ObjectArray", "      End Object", "    End Object", "  End Object", "End File"]
write("site", "nested.NLF", nested(site_names, "ObjectArray", "Custom Names", 150, site_tail))
write("site", "unended.NLF", ["File Lumetra Site File", "x" * 20000], end=False)
devices = ["File Lumetra Site File", "  Object Config Data", "    Object Device Summary Page",
           "      Object Devices", "        Object Point Data", "          ObjectArray Devices", "            Max = 299"]
for i in range(300):
    devices += [f"            Object Item( {i} )", "              Device Type = 1", "            End Object"]
devices += ["          End ObjectArray", "        End Object", "      End Object", "    End Object", "  End Object",
            "End File"]
write("site", "devices.NLF", devices)

write("cfg", "nested.cfg", nested(["File Cfg", "  ObjectArray Standard Names"], "ObjectArray", "Standard Names",
                                  150, ["  End ObjectArray", "End File"]))

block = ["File Site", "  Name = a", "  Count = 3", "  ObjectArray Records", "    Max = 20"]
for i in range(20):
    block += [f"    Object Item( {i} )", "      Level = 1", "      Array Terms", "        Max = 9",
              "        Item( 9 ) = 2", "      End Array", "    End Object"]
block += ["  End ObjectArray", "  ObjectList Names", "    Max = 2", "    ObjectArray Names", "      Item( 0 ) = n",
          "    End ObjectArray", "  End ObjectList", "  Memo Notes", "    // a note", "  End Memo",
          "  Translator Words", "    Item( Yes ) = Ja", "  End Translator", "End File"]
write("blockreader", "every-kind.txt", block)
write("blockreader", "nested.txt", nested(["File Site"], "ObjectArray", "Deep", 150, ["End File"]))
write("blockreader", "unended.txt", ["File Site", "Name" + "x" * 20000], end=False)
