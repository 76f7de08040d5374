#!/bin/sh
# Measures ours against the reference encoder on real clips: each clip is cut with ffmpeg to a few
# seconds at the given width and frame rate (lossless, so both encoders see the same frames) and
# handed to gifbench as its video kind, at each width in turn.
#
#   real-clips.sh [-w 320,480,640] [-r 12] [-s start] [-t seconds] [-q 50,70,90,100]
#                 [-b build/tools/gifbench/gifbench] [-c reference-cli] CLIP...
#
# The clips can be any video files; Debian packages with some (installed for the benchmark only):
# forensics-samples-files (a phone video; movie2/movie-hello.mp4, a screen recording over a
# gradient with a webcam inset), python3-mecavideo (live action from a still camera;
# retroMars2018.avi, planets on black), opencv-doc (live action, an animated film), pampi
# (a screen recording), planetblupi-common (flat-art animation).
set -e
widths=320,480,640 rate=12 start=0 seconds=4 qualities=50,70,90,100
bench=build/tools/gifbench/gifbench
reference=/tmp/gifskiref/node_modules/gifski/bin/debian/gifski
while getopts w:r:s:t:q:b:c: opt; do
    case $opt in
    w) widths=$OPTARG ;;
    r) rate=$OPTARG ;;
    s) start=$OPTARG ;;
    t) seconds=$OPTARG ;;
    q) qualities=$OPTARG ;;
    b) bench=$OPTARG ;;
    c) reference=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for clip in "$@"; do
    for width in $(echo "$widths" | tr , ' '); do
        cut="$work/cut.mkv"
        ffmpeg -v error -y -ss "$start" -t "$seconds" -i "$clip" -an \
            -vf "scale=$width:-2:flags=area,fps=$rate" -c:v ffv1 "$cut"
        size=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height \
            -of csv=s=x:p=0 "$cut")
        frames=$(ffprobe -v error -count_frames -select_streams v:0 \
            -show_entries stream=nb_read_frames -of csv=p=0 "$cut")
        echo "== $(basename "$clip") $size, $frames frames at $rate fps from ${start}s"
        "$bench" --kinds "" --video "$cut" --size "$size" --fps "$rate" --frames "$frames" \
            --qualities "$qualities" --reference-cli "$reference" --twice || true
    done
done
