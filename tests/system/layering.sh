#!/usr/bin/env bash
# A source folder includes only from the rows beneath it, and the database has no forms.
set -euo pipefail
cd "$(dirname "$0")/../../src"

declare -A row
height=0
for folders in platform/values "platform/os platform/store" "platform/sheets platform/forms" platform/printing \
    database library "attachments settings" companies shopfloor "quotations scheduling" jobs \
    "purchasing deliveries invoicing quality" shipping reports shell; do
    for folder in $folders; do row[$folder]=$height; done
    ((++height))
done

faults=$(
    for folder in "${!row[@]}"; do
        for other in "${!row[@]}"; do
            if [[ $other != "$folder" ]] && ((row[$other] >= row[$folder])); then
                grep -rsn "^#include \"$other/" "$folder" || true
            fi
        done
    done
    grep -rsnE '^#include "(deliveries|invoicing|quality)/' shipping || true
    grep -rnE '^#include "platform/(forms|printing)/' database || true
)
[[ -z $faults ]] || { echo "These include upward or sideways:"; echo "$faults"; exit 1; }
