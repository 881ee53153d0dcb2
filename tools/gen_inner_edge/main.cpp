// Generates INNER_EDGE_PATTERNS: new priorities for the six inner squares of
// an edge whose corners are both empty, from the rule of inner_edge_rule.h
// with its parameters RULE (docs/edge-patterns.md).
//
//   gen_inner_edge FILE          write the table source to FILE
//   gen_inner_edge --check FILE  exit 1 if FILE differs from what would be written
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/gen_inner_edge/inner_edge_rule.h"

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: gen_inner_edge [--check] FILE\n";
        return 2;
    }
    const std::string path = argv[argc - 1];
    const std::string source = inner_edge::tableSource(inner_edge::tableRows(inner_edge::RULE));
    if (check) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream existing;
        existing << in.rdbuf();
        if (!in || existing.str() != source) {
            std::cerr << path << " is not the generator's output; run gen_inner_edge " << path << "\n";
            return 1;
        }
        return 0;
    }
    std::ofstream out(path, std::ios::binary);
    out << source;
    out.close();
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
