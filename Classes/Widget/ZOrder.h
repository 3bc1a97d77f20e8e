#pragma once

// An overlay is added to the running scene with its constant as z-order and tag. If it takes touches, it swallows them
// at the negated constant, so whatever is drawn on top is also asked first.

inline constexpr int ZORDER_SELECT_NUM = 3000;
inline constexpr int ZORDER_GUIDE = 8010;
/// A dialog at z-order z tags its mask ZORDER_MASK + z.
inline constexpr int ZORDER_MASK = 9200;
inline constexpr int ZORDER_COMMIT = 9610;
inline constexpr int ZORDER_ALERT = 9620;
inline constexpr int ZORDER_LOADING = 9800;
inline constexpr int ZORDER_DOWNLOAD = 9810;
inline constexpr int ZORDER_LOG = 9999;
