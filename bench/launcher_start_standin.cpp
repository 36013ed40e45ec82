// Plays the started program for the launcher benchmark: tells that it has started
// by writing one byte to its standard output, then ends.
#include <unistd.h>

int main() {
  char started = 1;
  return ::write(1, &started, 1) == 1 ? 0 : 1;
}
