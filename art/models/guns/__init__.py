"""Guns are drawn lying down: the muzzle towards +x, the sights towards +y, the bore on y = 0, symmetrical in z.

`rig.Gun` stands the drawing up and fits it to the screen, so each gun may use whatever size suits it.
"""
