/*
 * Removes an account and its tree nodes by running the account store and the cloud tree on the
 * same connection inside one transaction.
 */
#include "platform/cloud/AccountRemoval.h"

#include "platform/cloud/AccountStore.h"
#include "platform/cloud/CloudRanking.h"
#include "platform/cloud/CloudTree.h"

namespace engine {

void removeAccountEverywhere(SqlConnection& db, const std::string& uid) {
    db.transaction([&] {
        CloudTree tree(db);
        // Opens no transaction of its own, so it joins the one around it.
        AccountStore(db).deleteAccountInTransaction(uid);
        for (const std::string& node : {"games/Zarnikel/" + uid, "users/" + uid})
            if (auto path = CloudPath::parse(node)) tree.removeInTransaction(*path);
        for (const char* board : {CloudRanking::weeklyBoard, CloudRanking::madnessBoard}) {
            // An entry <board>/<node>/<uid> has the board as its node two levels up.
            const auto rows = db.query("SELECT path FROM cloud_node WHERE grand = ? AND name = ?", {SqlBytes{board}, SqlBytes{uid}});
            // The uid is the last part of a board entry, so one query per board finds the entries
            // under all its nodes.
            for (const auto& row : rows)
                if (auto path = CloudPath::parse(sqlText(row[0]))) tree.removeInTransaction(*path);
        }
    });
}

}  // namespace engine
