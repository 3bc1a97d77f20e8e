#pragma once

// All that a file of HTTP handlers needs. One that speaks on the sockets includes Peer.h as well.

#include "sandbox/server/Area.h"
#include "sandbox/server/Master.h"
#include "sandbox/server/Player.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/Request.h"
#include "sandbox/server/World.h"
