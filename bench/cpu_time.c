// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Equipe Vortelix
/*
 * cpu_time: the CPU time a running process has used, in nanoseconds.
 *
 *   cpu_time PID...
 *
 * One line per process: the process's CPU-time clock (clock_getcpuclockid),
 * which sums the run time of each of its threads, also of the threads that
 * have already ended, where /proc/PID/task/ lists only the living ones.
 */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <time.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        fputs("usage: cpu_time PID...\n", stderr);
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        char* fim = NULL;
        const long pid = strtol(argv[i], &fim, 10);
        clockid_t relogio;
        struct timespec agora;
        int erro = (fim == argv[i] || *fim != '\0' || pid <= 0) ? 1 : 0;
        if (!erro)
            erro = clock_getcpuclockid((pid_t)pid, &relogio);
        if (!erro && clock_gettime(relogio, &agora) != 0)
            erro = 1;
        if (erro) {
            fprintf(stderr, "cpu_time: no CPU clock for %s\n", argv[i]);
            return 1;
        }
        printf("%lld\n", (long long)agora.tv_sec * 1000000000LL + agora.tv_nsec);
    }
    return 0;
}
