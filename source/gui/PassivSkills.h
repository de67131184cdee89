#pragma once

#include <string>

#include "source/dataBase/ShopDataBase.h"

/// What the shop says of the passive upgrades. Positions run from 1 to 6.
class PassivSkills {
public:
    static std::string getPassSkillName(PassiveLine line, int position);
    /// The description.
    static std::string getPassSkillDesk(PassiveLine line, int position);
};
