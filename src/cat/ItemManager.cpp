/*
 * Tracks the newest manager; destroying an older one leaves `instance` alone.
 */
#include "cat/ItemManager.h"

ItemManager* ItemManager::instance = nullptr;

ItemManager::ItemManager(GameServer server) : server(std::move(server)) { instance = this; }

ItemManager::~ItemManager() {
    if (instance == this) instance = nullptr;
}
