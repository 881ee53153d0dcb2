/*
 * Defines the shared result record, all zero until something fills it.
 */
#include "engine/report.h"

EngineReport engineReport;
