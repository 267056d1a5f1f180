/* A user's first program against the installed C libraries: the FFT finds
 * the bin of a sine, the DSP library names its pitch. Prints one line. */
#include <OruxDsp.h>
#include <OruxFft.h>

#include <math.h>
#include <stdio.h>

enum { N = 64, BIN = 8 };

int main(void)
{
    float p[N + 2];
    for (int m = 0; m < N; ++m)
        p[m] = (float)sin(2.0 * 3.14159265358979 * BIN * m / N);
    if (!cfast(p, N))
        return 1;
    int peak = 0;
    double peakPower = -1.0;
    for (int k = 0; k <= N / 2; ++k) {
        const double power = (double)p[2 * k] * p[2 * k] + (double)p[2 * k + 1] * p[2 * k + 1];
        if (power > peakPower) {
            peakPower = power;
            peak = k;
        }
    }
    char name[32];
    Hz2Name(name, 440.0f, 440.0f, 1);
    printf("peak=%d note=%.2s\n", peak, name);
    return 0;
}
