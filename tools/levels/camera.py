"""The level's camera as the player sees it: camera space, normalised device coordinates
and the tap ray through a point of the screen."""

import math

from levels.vectors import m_vec, q_euler, q_matrix, v_add, v_dot, v_scale, v_sub

# The screen the levels are laid out for: a 1080 x 1920 portrait phone.
WIDTH_PER_HEIGHT = 1080.0 / 1920.0


class View:
    """The level's camera, orthographic or with a field of view, as the game sets it up."""

    def __init__(self, level):
        r = q_matrix(q_euler(level.cam_rot))
        self.origin = level.cam_pos
        self.right = m_vec(r, (1, 0, 0))
        self.up = m_vec(r, (0, 1, 0))
        self.forward = m_vec(r, (0, 0, 1))
        self.ortho = level.ortho
        self.size = level.view
        self.tan = math.tan(math.radians(level.view) / 2.0)

    def camera_space(self, p):
        d = v_sub(p, self.origin)
        return (v_dot(d, self.right), v_dot(d, self.up), v_dot(d, self.forward))

    def ndc(self, c):
        if self.ortho:
            return (c[0] / (self.size * WIDTH_PER_HEIGHT), c[1] / self.size)
        return (c[0] / (c[2] * self.tan * WIDTH_PER_HEIGHT), c[1] / (c[2] * self.tan))

    def half_height_at(self, depth):
        return self.size if self.ortho else depth * self.tan

    def ray(self, x, y):
        if self.ortho:
            o = v_add(self.origin, v_add(v_scale(self.right, x * self.size * WIDTH_PER_HEIGHT),
                                         v_scale(self.up, y * self.size)))
            return o, self.forward
        d = v_add(self.forward, v_add(v_scale(self.right, x * self.tan * WIDTH_PER_HEIGHT),
                                      v_scale(self.up, y * self.tan)))
        return self.origin, d
