{build}/bench_load {out}/load-data.txt
