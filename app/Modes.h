/*
 * Entry points of the modes, each returning a status number.
 */
#pragma once
#include "app/CommandLine.h"

int RunHeadless(const CommandLine& cl);
int RunScreenshot(const CommandLine& cl);
int RunBot(const CommandLine& cl);
int RunWindow(const CommandLine& cl);
