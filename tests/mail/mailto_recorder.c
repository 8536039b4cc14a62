/* Stands in for a mail program registered for mailto: links in the test
 * prefix: appends the URL it was opened with (its second argument) as one
 * line to the file named by its first. */
#include <stdio.h>

int main(int argc, char** argv) {
  FILE* f;
  if (argc < 3) return 2;
  f = fopen(argv[1], "ab");
  if (!f) return 1;
  fprintf(f, "%s\n", argv[2]);
  fclose(f);
  return 0;
}
