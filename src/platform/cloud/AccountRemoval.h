#pragma once

#include <string>

#include "platform/cloud/SqlConnection.h"

namespace engine {

// Deletes an account with everything of it in the tree, in one transaction:
// its users/<uid> and games/Zarnikel/<uid> nodes and its entries on every
// week and season of both boards. Nothing is left half removed.
void removeAccountEverywhere(SqlConnection& db, const std::string& uid);

}  // namespace engine
