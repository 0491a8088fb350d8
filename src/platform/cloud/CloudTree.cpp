/*
 * Keeps a JSON tree as table rows keyed by full path, with the columns that queries sort by beside
 * each leaf's JSON text. A write flattens the value into rows, deletes what stood at the path,
 * then inserts the rows and the parents they need, or prunes childless ancestors if there is
 * nothing to insert. A read rebuilds the objects from the leaf rows below a path. A query picks
 * entries through the index and then reads each one with get(). A change takes several statements,
 * so the InTransaction forms rely on the caller's transaction to keep them together.
 */
#include "platform/cloud/CloudTree.h"

#include <map>
#include <stdexcept>

#include "platform/formats/JsonImpl.h"

namespace engine {

namespace {

using nlohmann::ordered_json;

// For "b/w1/u7/score" grand is "b/w1", name is "score" and entryOrder comes from "u7", the entry
// that the leaf belongs to.
struct NodeRow {
    std::string path;
    std::optional<std::string> grand;
    std::string name;
    std::string entryOrder;
    CloudSortValue sort;
    std::string value;  // the leaf's JSON text; empty for an object
};

std::string join(const std::vector<std::string>& segments, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += '/';
        out += segments[i];
    }
    return out;
}

// Needs at least one segment. A node at depth 1 has no grand; it is stored as NULL, which no
// equality test in a query matches. The kind starts as Object, and flatten() replaces it for a
// leaf.
NodeRow rowFor(const std::vector<std::string>& segments) {
    NodeRow row;
    const std::size_t depth = segments.size();
    row.path = join(segments, depth);
    row.name = segments[depth - 1];
    if (depth >= 2) {
        row.grand = join(segments, depth - 2);
        row.entryOrder = cloudKeyOrder(segments[depth - 2]);
    }
    row.sort.kind = CloudSortValue::Object;
    return row;
}

// Rows of `value` written at `segments`; nothing for null and for objects
// that hold nothing but nulls and empty objects.
bool flatten(const ordered_json& value, std::vector<std::string>& segments, std::vector<NodeRow>& rows) {
    if (value.is_null()) return false;
    if (value.is_structured()) {
        bool any = false;
        std::size_t index = 0;
        for (auto it = value.begin(); it != value.end(); ++it, ++index) {
            // Arrays are stored as objects keyed by position. A null element writes no row but
            // still uses its index, so [5, null, 7] leaves the keys "0" and "2".
            segments.push_back(value.is_object() ? it.key() : std::to_string(index));
            // The recursive call stands first: with any on the left, the short circuit would skip
            // every sibling after the first one that is stored.
            any = flatten(*it, segments, rows) || any;
            segments.pop_back();
        }
        // An object gets its row only once something below it has produced one. The root never has
        // a row.
        if (any && !segments.empty()) rows.push_back(rowFor(segments));
        return any;
    }
    if (segments.empty()) throw std::invalid_argument("the root holds only objects");
    NodeRow row = rowFor(segments);
    row.sort = CloudSortValue::of(JsonAccess::make(value));
    // With the replace handler, invalid UTF-8 becomes U+FFFD; the default handler would throw.
    row.value = value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    rows.push_back(std::move(row));
    return true;
}

SqlValue bytes(const std::string& text) { return SqlBytes{text}; }

// The rows at and below `path`, as a WHERE clause and its parameters.
std::string subtreeClause(const std::string& path, std::vector<SqlValue>& params) {
    // The root matches every row and adds no parameters; any other path adds three, in the order
    // of the question marks. For "a/b" the range takes "a/b/c" but not "a/bc", which sorts after
    // "a/b0".
    if (path.empty()) return "1 = 1";
    params.push_back(bytes(path));
    params.push_back(bytes(path + "/"));
    params.push_back(bytes(path + "0"));  // '0' follows '/'
    return "(path = ? OR (path >= ? AND path < ?))";
}

void insertRows(SqlConnection& db, const std::vector<NodeRow>& rows, bool keepExisting) {
    // Databases cap the bound values of one statement; 50 rows of 9 columns bind at most 450.
    constexpr std::size_t chunk = 50;
    for (std::size_t start = 0; start < rows.size(); start += chunk) {
        const std::size_t end = std::min(rows.size(), start + chunk);
        std::string sql = "INSERT INTO cloud_node (path, grand, name, entry_order, kind, num, inum, str, value) VALUES ";
        std::vector<SqlValue> params;
        for (std::size_t i = start; i < end; ++i) {
            const NodeRow& r = rows[i];
            sql += (i == start ? "" : ", ");
            sql += "(?, ?, ?, ?, ?, ?, ?, ?, ?)";
            params.push_back(bytes(r.path));
            params.push_back(r.grand ? bytes(*r.grand) : SqlValue{});
            params.push_back(bytes(r.name));
            params.push_back(bytes(r.entryOrder));
            params.push_back(static_cast<std::int64_t>(r.sort.kind));
            const bool number = r.sort.kind == CloudSortValue::Number;
            params.push_back(number ? SqlValue{r.sort.number} : SqlValue{});
            params.push_back(number ? SqlValue{r.sort.integer} : SqlValue{});
            params.push_back(r.sort.kind == CloudSortValue::String ? bytes(r.sort.text) : SqlValue{});
            // Only object rows have empty text here, because even an empty string is written in
            // JSON as two quotes. They store NULL.
            params.push_back(r.value.empty() ? SqlValue{} : SqlValue{r.value});
        }
        // Used for parents, which another writer may have inserted in the meantime. The value's
        // own rows go in without it, after their subtree has been deleted.
        if (keepExisting) sql += " ON CONFLICT (path) DO NOTHING";
        db.exec(sql, params);
    }
}

void pruneAncestors(SqlConnection& db, const CloudPath& path) {
    // Walks from the direct parent up to depth 1: for "a/b/c" it checks "a/b", then "a". A path of
    // one segment, or the root, has no ancestors and skips the loop.
    for (std::size_t depth = path.segments.size(); depth-- > 1;) {
        const std::string ancestor = join(path.segments, depth);
        const auto left = db.query("SELECT path FROM cloud_node WHERE path >= ? AND path < ? LIMIT 1",
                                   {bytes(ancestor + "/"), bytes(ancestor + "0")});
        // An ancestor that still has something below it stays, and so must all those above it.
        if (!left.empty()) return;
        db.exec("DELETE FROM cloud_node WHERE path = ?", {bytes(ancestor)});
    }
}

void deleteSubtree(SqlConnection& db, const std::string& path) {
    std::vector<SqlValue> params;
    const std::string where = subtreeClause(path, params);
    db.exec("DELETE FROM cloud_node WHERE " + where, params);
}

}  // namespace

void CloudTree::createSchema(SqlConnection& db) {
    db.exec(
        "CREATE TABLE IF NOT EXISTS cloud_node ("
        " path BYTEA PRIMARY KEY,"
        " grand BYTEA,"
        " name BYTEA NOT NULL,"
        " entry_order BYTEA NOT NULL,"
        " kind INTEGER NOT NULL,"
        " num DOUBLE PRECISION,"
        " inum BIGINT,"
        " str BYTEA,"
        " value TEXT)");
    // The column order serves query(): equality on grand, name and kind, then the order of its
    // ORDER BY. Changing one without the other would make the database sort.
    db.exec("CREATE INDEX IF NOT EXISTS cloud_node_by_child ON cloud_node (grand, name, kind, num, inum, str, entry_order)");
}

Json CloudTree::get(const CloudPath& path) {
    const std::string base = path.text();
    std::vector<SqlValue> params;
    const std::string where = subtreeClause(base, params);
    // Object rows are left out because they hold no value; the paths of the leaves are enough to
    // rebuild the objects.
    const auto rows = db_.query("SELECT path, value FROM cloud_node WHERE " + where + " AND kind <> 5 ORDER BY path", params);
    ordered_json out;
    for (const auto& row : rows) {
        const std::string leafPath = sqlText(row[0]);
        ordered_json leaf = ordered_json::parse(sqlText(row[1]), nullptr, false);
        // A leaf at the path itself is the whole answer, as a plain value has nothing below it.
        if (leafPath == base) return JsonAccess::make(std::move(leaf));
        const std::string rest = base.empty() ? leafPath : leafPath.substr(base.size() + 1);
        ordered_json* at = &out;
        std::size_t start = 0;
        // Walks down the remaining path, creating objects on the way: under base "a", leaf "a/b/c"
        // holding 1 gives {"b":{"c":1}}. An array comes back as an object with the keys "0", "1"
        // and so on. With no rows the result stays null.
        while (true) {
            const std::size_t slash = rest.find('/', start);
            const std::string key = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            if (!at->is_object()) *at = ordered_json::object();
            at = &(*at)[key];
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        *at = std::move(leaf);
    }
    return JsonAccess::make(std::move(out));
}

void CloudTree::putInTransaction(const CloudPath& path, const Json& value) {
    std::vector<std::string> segments = path.segments;
    std::vector<NodeRow> rows;
    // Flattening comes before the delete, so a plain value refused at the root throws while the
    // old rows are still there.
    flatten(JsonAccess::of(value), segments, rows);
    deleteSubtree(db_, path.text());
    if (rows.empty()) {
        pruneAncestors(db_, path);
        return;
    }
    // The parents usually exist already: only read them then, so writers of
    // sibling nodes never write the same rows (nor conflict in a serialisable store).
    std::vector<NodeRow> parents;
    std::string in;
    std::vector<SqlValue> ancestors;
    for (std::size_t depth = 1; depth < path.segments.size(); ++depth) {
        in += in.empty() ? "?" : ", ?";
        ancestors.push_back(bytes(join(path.segments, depth)));
    }
    std::map<std::string, std::int64_t> kinds;
    // A path of one segment has no ancestors, and an empty IN list is not valid in every SQL
    // database.
    if (!ancestors.empty())
        for (const auto& row : db_.query("SELECT path, kind FROM cloud_node WHERE path IN (" + in + ")", ancestors))
            kinds[sqlText(row[0])] = sqlInt(row[1]);
    for (std::size_t depth = 1; depth < path.segments.size(); ++depth) {
        std::vector<std::string> prefix(path.segments.begin(), path.segments.begin() + static_cast<long>(depth));
        const std::string at = join(prefix, depth);
        const auto found = kinds.find(at);
        if (found != kinds.end() && found->second == CloudSortValue::Object) continue;
        // A plain value where a parent must be gives way to the object.
        if (found != kinds.end()) db_.exec("DELETE FROM cloud_node WHERE path = ?", {bytes(at)});
        // Only missing parents, and those that were plain values, are collected. For "a/b/c" with
        // "a" already an object, that is just "a/b".
        parents.push_back(rowFor(prefix));
    }
    insertRows(db_, parents, true);
    insertRows(db_, rows, false);
}

void CloudTree::removeInTransaction(const CloudPath& path) {
    // The delete has to come first: pruning removes an ancestor only when it finds no rows left
    // below it.
    deleteSubtree(db_, path.text());
    pruneAncestors(db_, path);
}

void CloudTree::put(const CloudPath& path, const Json& value) {
    db_.transaction([&] { putInTransaction(path, value); });
}

void CloudTree::remove(const CloudPath& path) {
    db_.transaction([&] { removeInTransaction(path); });
}

CloudEntries CloudTree::query(const CloudPath& path, const std::string& child, const std::optional<Json>& startAt, std::size_t limit) {
    // The child must be one valid segment, because the entry's path is later found by cutting its
    // length off the leaf's path.
    if (!CloudPath::isValidSegment(child)) throw std::invalid_argument("the child to order by is not a key");
    const CloudSortValue from = startAt ? CloudSortValue::of(*startAt) : CloudSortValue{};
    if (from.kind != CloudSortValue::Number && from.kind != CloudSortValue::String) {
        // Absent and boolean children have no leaf of their own to index: read the node whole.
        return orderByChild(get(path), child, startAt, limit);
    }
    const std::string base = path.text();
    // One index range per kind, in the order the kinds sort, each read in index
    // order and cut by LIMIT: no statement sorts or scans the whole node.
    std::vector<SqlRow> rows;
    auto take = [&](const std::string& condition, std::vector<SqlValue> extra) {
        if (rows.size() >= limit) return;
        std::vector<SqlValue> params{bytes(base), bytes(child)};
        params.insert(params.end(), extra.begin(), extra.end());
        // Each range may fill only what the earlier ones left: with a limit of 10 and 7 numbers
        // found, the strings are asked for 3.
        params.push_back(static_cast<std::int64_t>(limit - rows.size()));
        auto found = db_.query("SELECT path FROM cloud_node WHERE grand = ? AND name = ? AND " + condition +
                                   " ORDER BY kind, num, inum, str, entry_order LIMIT ?",
                               params);
        rows.insert(rows.end(), found.begin(), found.end());
    };
    if (from.kind == CloudSortValue::Number) {
        // The second test settles ties of the double. Starting at 9007199254740993, a stored
        // 9007199254740992 has the same num but a smaller inum, and is left out.
        take("kind = 3 AND num >= ? AND NOT (num = ? AND inum < ?)", {from.number, from.number, from.integer});
        take("kind = 4", {});
    } else {
        take("kind = 4 AND str >= ?", {bytes(from.text)});
    }
    // Objects sort after numbers and strings, so they end the result for either kind of start
    // value.
    take("kind = 5", {});
    CloudEntries entries;
    for (const auto& row : rows) {
        const std::string leafPath = sqlText(row[0]);
        // Removes the child and its slash: "b/u7/rank" ordered by "rank" gives the entry "b/u7".
        const std::string entryPath = leafPath.substr(0, leafPath.size() - child.size() - 1);
        const std::string key = base.empty() ? entryPath : entryPath.substr(base.size() + 1);
        auto entry = CloudPath::parse(entryPath);
        if (!entry) continue;
        // One read per entry, so the limit also bounds the number of these reads.
        entries.emplace_back(key, get(*entry));
    }
    return entries;
}

}  // namespace engine
