#pragma once

#include "Widget/Dialog/RulesDialog.h"

/// The league's rules, above a second page with what each place earns.
class GuildLeagueTipsLayer : public RulesDialog {
public:
    GuildLeagueTipsLayer();
};
