#!/usr/bin/env bash
# Writes the sample hotel into the data folder DATA_FOLDER (made when missing), so
# that a newcomer can try a sale: a bar with PIN login, 30 wares, the payments cash,
# card, euro and transfer, and a cashier whose PIN is printed once; and the hotel
# around the bar: 4 room types with 20 rooms (a family room whose beds are rooms
# of their own, one room out of order), six tables of the bar laid for two weeks
# and the bar's till
# as a cash box in the Norwegian mode, whose journal file goes to
# DATA_FOLDER/export; and its guests: a company with its agreement, a guest
# arriving today, one in house and one departing today with the nights on their
# room folios and the one in house with spa tickets for three days, two meeting rooms with the company's meeting today, a gift
# certificate sold by a ware and by a payment button, numbered from its series and
# printed with the bill, with its redeem payment, a bonus-points customer, the guests'
# interests as categories, follow-ups and
# calendar notes; a guest's card linked to the company, with a letter in its
# journal and a picture, and a course of 12 guests; the day colours of the coming weeks and two room products with
# their rates per room type and night; a table booked tonight; and yesterday's
# receipts of the bar's till, so that its Z report can be printed. A data folder
# whose database has wares, postings or users beside the supervisor is refused
# (status 1) and left as it was. Then start the till on it:
#   ORVANTA_HOME=DATA_FOLDER scripts/run.sh
set -euo pipefail
if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "Usage: scripts/sample-hotel.sh DATA_FOLDER" >&2
  exit 2
fi
folder=$(realpath -m "$1")
cd "$(dirname "$0")/.."
scripts/setup.sh >/dev/null
cmake --preset default >/dev/null
# Build output goes to standard error, so that standard output is the sample's.
cmake --build --preset default -j "${VENDRIX_JOBS:-$(nproc)}" --target sample_hotel vendrix >&2
exec build/default/tests/sample_hotel "$folder"
