/* The least a 24-bit bitmap export of W x H can cost: fill every row and write the file,
 * nothing drawn. bmp-floor OUT.bmp [W H] [--sync]; --sync also syncs it to the disk, as the
 * export's safe write does before it replaces the target. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void put(unsigned char* p, unsigned v, int n) {
    for (int i = 0; i < n; ++i)
        p[i] = (unsigned char)(v >> (8 * i));
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: bmp-floor OUT.bmp [W H] [--sync]\n");
        return 2;
    }
    int w = argc >= 4 ? atoi(argv[2]) : 7760, h = argc >= 4 ? atoi(argv[3]) : 5200;
    int sync = strcmp(argv[argc - 1], "--sync") == 0;
    unsigned row = ((unsigned)w * 24 + 31) / 32 * 4, size = row * (unsigned)h;
    unsigned char hd[54] = {'B', 'M'};
    put(hd + 2, 54 + size, 4);
    put(hd + 10, 54, 4);
    put(hd + 14, 40, 4);
    put(hd + 18, w, 4);
    put(hd + 22, h, 4);
    put(hd + 26, 1, 2);
    put(hd + 28, 24, 2);
    put(hd + 34, size, 4);
    FILE* f = fopen(argv[1], "wb");
    unsigned char* band = malloc((size_t)row * 256);
    if (!f || !band || fwrite(hd, 1, 54, f) != 54)
        return 1;
    for (int y = 0; y < h; y += 256) {
        int n = h - y < 256 ? h - y : 256;
        memset(band, 0xFF, (size_t)row * n); /* a white canvas, padding included */
        if (fwrite(band, row, n, f) != (size_t)n)
            return 1;
    }
    if (fflush(f) != 0 || (sync && fsync(fileno(f)) != 0) || fclose(f) != 0)
        return 1;
    free(band);
    return 0;
}
