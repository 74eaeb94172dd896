/*
 * Starts the toolkit with the program's name and maker, then returns startup::Main's exit status.
 */
#include "app/Startup.h"
#include "framework/Application.h"

int main(int argc, char** argv) { return fw::RunWithToolkit(argc, argv, "Velloran", "Dovrake", startup::Main); }
