#include "startup/main_flow.h"

int main() {
    return 0;
}
