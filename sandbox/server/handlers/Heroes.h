#pragma once

namespace server {

/// What a hero of one to six stars is worth when it is sold, let go or met a second time.
int coinsForStar(int star);
int summonsForStar(int star);

}  // namespace server
