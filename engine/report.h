// The engine's one result record, read by the session, the analysis window
// and the graph after chooseMove returns.
#pragma once

#include <cstdint>
#include <string>

inline constexpr std::int32_t NO_VALUE = INT32_MIN;
inline constexpr int MAX_CANDIDATES = 32;

struct TreeNode;

// How a CandidateMove's value is meant.
enum ValueKind : std::int32_t {
    KIND_HEURISTIC = 0,
    KIND_WIN = 1,
    KIND_DRAW = 2,
    KIND_LOSS = 3,
    KIND_EXACT = 4,
    KIND_LIBRARY = 5,
};

struct CandidateMove {
    std::int32_t square;
    std::int32_t discs_after;
    std::int32_t order_class;  // signed priority in the low byte, upper bytes zero
    std::int32_t mobility;
    std::int32_t frontier_after;
    std::int32_t value;
    std::int32_t kind;
    std::int32_t reply;
    std::int32_t reply_info;
    TreeNode* line;  // engine-private; never followed once chooseMove has returned
};

// The signed order class kept in the low byte of order_class.
inline int orderClassValue(const CandidateMove& c) { return static_cast<std::int8_t>(c.order_class & 0xff); }

struct EngineReport {
    std::int32_t valid;
    std::int32_t candidate_count;
    std::int32_t move_number;
    std::int32_t colour;
    std::int32_t me;
    std::int32_t opponent;
    std::int32_t phase;
    std::int32_t search_depth;
    std::int32_t elapsed;
    std::int32_t grow_tree;
    std::int32_t chosen;
    CandidateMove candidates[MAX_CANDIDATES];
    std::int32_t order[MAX_CANDIDATES];
    // The selective search's confidence in percent for the midgame search's
    // passes; 0 when they were full width (or no midgame search ran).
    std::int32_t confidence;
};

extern EngineReport engineReport;

// A search depth as the analysis shows it: "14", or "14@95%" for a selective search.
std::string depthText(int depth, int confidence);
