/*
 * Holds the engine's result record, zero-filled at program start, and formats search depths as
 * text.
 */
#include "engine/report.h"

EngineReport engineReport;

std::string depthText(int depth, int confidence)
{
    std::string text = std::to_string(depth);
    if (confidence > 0)
        text += "@" + std::to_string(confidence) + "%";
    return text;
}
