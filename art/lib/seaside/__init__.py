"""Pieces of seaside scenery that several families share. Each stands on z = 0 and faces -Y.

Most are cheap enough to scatter by the hundred; `detail` 2 rounds them off for a close look.
"""
