#pragma once

/// Makes a new OpenGL ES 2.0 context current, one that needs no display, in place of any earlier one.
void replaceOffscreenContext();
