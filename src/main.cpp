#include <iostream>

int main() {
    std::cout << "delve " << DELVE_VERSION << "\n";
    return 0;
}
