/*
 * Adds the Czech text order and a set of scalar functions to an SQLite handle. The three text
 * matches share one callback, like, which learns from the function's user data how to complete the
 * pattern before czechLike compares. sortKey derives a repeatable key by hashing, while rnd draws
 * a fresh number on each call.
 */
#include "platform/database/sql_functions.h"

#include "platform/database/czech_collation.h"
#include "platform/random_source.h"
#include "platform/services.h"

#include <random>
#include <sqlite3.h>
#include <string>

namespace platform::db {
namespace {

int collate(void*, int lenA, const void* a, int lenB, const void* b) {
    // SQLite passes lengths in bytes and promises no terminating zero, so the views are built from
    // the lengths.
    return czechCompare(std::string_view(static_cast<const char*>(a), lenA),
                        std::string_view(static_cast<const char*>(b), lenB));
}

std::string_view textArg(sqlite3_value* v) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    // Asked after the text call, so that it counts the bytes of the UTF-8 form. The view points
    // into memory of the SQLite value and must not be kept beyond the callback.
    return std::string_view(text ? text : "", static_cast<size_t>(sqlite3_value_bytes(v)));
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

// The pattern of tx_starts ("p*") or tx_contains ("*p*"), as the user data of the function says.
enum class Match { Whole, Starts, Contains };

void like(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // Tested first because textArg turns a Null into an empty text, which a pattern such as "*"
    // would match.
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    // The user data is the enum's number carried in a pointer, not an address, so it must not be
    // dereferenced.
    const auto kind = static_cast<Match>(reinterpret_cast<intptr_t>(sqlite3_user_data(ctx)));
    const std::string_view text = textArg(argv[0]);
    const std::string_view given = textArg(argv[1]);
    if (kind == Match::Whole) {
        sqlite3_result_int(ctx, czechLike(text, given));
        return;
    }
    // The buffer keeps its capacity from row to row. For Contains the part "a?" becomes "*a?*"; an
    // empty part becomes "**", which matches every text that is not Null.
    thread_local std::string pattern;
    pattern.clear();
    if (kind == Match::Contains)
        pattern += '*';
    pattern += given;
    pattern += '*';
    sqlite3_result_int(ctx, czechLike(text, pattern));
}

// A 64-bit mix (splitmix64 finaliser) of seed and id: well spread and the same on every machine.
uint64_t mix(uint64_t x) {
    // Unsigned arithmetic wraps modulo 2^64, which the mix relies on. Each step can be inverted,
    // so different inputs give different results.
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

void sortKey(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto seed = static_cast<uint64_t>(sqlite3_value_int64(argv[0]));
    const auto id = static_cast<uint64_t>(sqlite3_value_int64(argv[1]));
    // Mixing the seed first keeps seed and id from being interchangeable: a plain 1 ^ 2 and 2 ^ 1
    // are both 3. The shift clears the sign bit, so keys are never negative, and at most two ids
    // share a key under one seed.
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(mix(mix(seed) ^ id) >> 1));
}

void rnd(sqlite3_context* ctx, int, sqlite3_value**) {
    if (platform::services().random) {
        sqlite3_result_double(ctx, platform::random().next());
        return;
    }
    // Tools and benchmarks run without the program's services.
    thread_local std::mt19937_64 engine{std::random_device{}()};
    sqlite3_result_double(ctx, std::uniform_real_distribution<double>(0.0, 1.0)(engine));
}

void addFunction(sqlite3* db, const char* name, int args, bool deterministic, void* data,
                 void (*fn)(sqlite3_context*, int, sqlite3_value**)) {
    // The deterministic flag lets SQLite reuse a result for equal arguments; rnd goes without it,
    // or rows could share one value.
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, name, args, flags, data, fn, nullptr, nullptr, nullptr);
}

} // namespace

void registerSqlFunctions(sqlite3* db) {
    // Has to precede the preparing of statements that use the collation or these functions, since
    // SQLite looks the names up then.
    sqlite3_create_collation_v2(db, kCzechCollation, SQLITE_UTF8, nullptr, collate, nullptr);
    auto kind = [](Match m) { return reinterpret_cast<void*>(static_cast<intptr_t>(m)); };
    addFunction(db, "tx_like", 2, true, kind(Match::Whole), like);
    addFunction(db, "tx_starts", 2, true, kind(Match::Starts), like);
    addFunction(db, "tx_contains", 2, true, kind(Match::Contains), like);
    addFunction(db, "tx_sortkey", 2, true, nullptr, sortKey);
    addFunction(db, "rnd", 1, false, nullptr, rnd);
}

} // namespace platform::db
