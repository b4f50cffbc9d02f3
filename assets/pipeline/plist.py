"""Particle files (.plist, see docs/particle-format.md) from a dict of keys."""

from __future__ import annotations

from xml.sax.saxutils import escape


def _value(v) -> str:
    if isinstance(v, bool):
        return "<true/>" if v else "<false/>"
    if isinstance(v, int):
        return f"<integer>{v}</integer>"
    if isinstance(v, float):
        return f"<real>{round(v, 4)}</real>"
    return f"<string>{escape(str(v))}</string>"


def plist_text(keys: dict) -> str:
    body = "".join(f"\t<key>{escape(k)}</key>\n\t{_value(v)}\n" for k, v in keys.items())
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
            '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict>\n' + body + "</dict>\n</plist>\n")
