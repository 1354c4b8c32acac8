#include "ui/main_windows.h"
#include "ui/program.h"

int main(int argc, char* argv[])
{
    return Run_program(argc, argv, Main_windows);
}
