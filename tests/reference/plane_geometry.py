#!/usr/bin/python3
"""Reference answers of the plane-geometry tests, from shapely (Debian python3-shapely, GEOS).

Run once with /usr/bin/python3; writes plane_geometry.tsv beside this script. Rows:
  on_segment  <ax ay bx by>   <px py>              <0|1>   point on the segment (ends included)
  segments    <ax ay bx by>   <ex ey fx fy>        <0|1>   the two closed segments meet
  contains    <x,y x,y ...>   <px py>              <0|1>   point inside or on the boundary
  self_inter  <x,y x,y ...>   -                    <0|1>   the closed ring crosses or touches itself
  crosses     <x,y x,y ...>   <ax ay bx by>        <0|1>   the segment meets the ring
Coordinates are binary fractions, so the exact tests of the library and GEOS's robust
predicates see the same numbers. For a self-intersecting ring the inside is the even-odd
region, built as the symmetric difference of the fan triangles (v0, vi, vi+1).
"""
import os

from shapely.geometry import LineString, LinearRing, Point, Polygon

rows = []


def seg(a):
    if a[0:2] == a[2:4]:
        return Point(a[0], a[1])
    return LineString([(a[0], a[1]), (a[2], a[3])])


def nums(values):
    return " ".join(repr(float(v)) for v in values)


def ring_text(ring):
    return " ".join("%r,%r" % (float(x), float(y)) for x, y in ring)


def even_odd_region(ring):
    region = Polygon()
    for i in range(1, len(ring) - 1):
        triangle = Polygon([ring[0], ring[i], ring[i + 1]])
        if triangle.area > 0:
            region = region.symmetric_difference(triangle)
    return region


# Point on segment.
for a, p in [((0, 0, 2, 2), (1, 1)), ((0, 0, 2, 2), (3, 3)), ((0, 0, 2, 2), (0, 0)), ((0, 0, 2, 2), (2, 2)),
             ((0, 0, 2, 2), (-1, -1)), ((0, 0, 2, 2), (1, 1.5)), ((0, 0, 4, 0), (2.5, 0)), ((0, 0, 0, 4), (0, 4.25)),
             ((1, 3, 5, -1), (3, 1)), ((1, 3, 5, -1), (3, 1.0000000000000002)), ((2, 2, 2, 2), (2, 2)),
             ((2, 2, 2, 2), (3, 3))]:
    rows.append(("on_segment", nums(a), nums(p), int(seg(a).intersects(Point(p)))))

# Segment against segment.
for a, b in [((0, 0, 2, 2), (0, 2, 2, 0)),          # cross in the middle
             ((0, 0, 1, 1), (2, 2, 3, 3)),          # collinear, apart
             ((0, 0, 1, 1), (1, 1, 2, 0)),          # touch at an end
             ((0, 0, 2, 2), (1, 1, 3, 3)),          # collinear, overlapping
             ((1, 1, 2, 2), (0, 0, 3, 3)),          # collinear, this one inside the other
             ((0, 0, 3, 3), (1, 1, 2, 2)),          # collinear, the other inside this one
             ((0, 0, 2, 0), (0, 1, 2, 1)),          # parallel
             ((0, 0, 2, 0), (1, 0, 1, 5)),          # T: an end on the other's interior
             ((0, 0, 2, 0), (1, 0.5, 1, 5)),        # T, short of it
             ((0, 0, 4, 2), (1, 3, 3, -1)),         # oblique cross
             ((0, 0, 4, 2), (5, 0, 6, -2)),         # lines cross at an end of one, beyond the other
             ((0, 0, 1, 0), (1, 0, 2, 0)),          # collinear, sharing one end
             ((0, 0, 0, 2), (0, 3, 0, 5)),          # vertical collinear, apart
             ((0, 0, 2, 2), (1, 1, 1, 1)),          # zero length, on it
             ((0, 0, 2, 2), (5, 5, 5, 5)),          # zero length, on the line beyond the end
             ((5, 5, 5, 5), (0, 0, 2, 0)),          # zero length, off
             ((0.5, 0.5, 0.5, 0.5), (0, 0, 1, 1)),  # zero length first, on the other
             ]:
    rows.append(("segments", nums(a), nums(b), int(seg(a).intersects(seg(b)))))

square = [(0, 0), (1, 0), (1, 1), (0, 1)]
concave = [(0, 0), (4, 0), (4, 4), (2, 1), (0, 4)]
triangle = [(0, 0), (4, 0), (2, 3)]
bow_tie = [(0, 0), (1, 1), (1, 0), (0, 1)]
pentagram = [(0, 0), (2, 6), (4, 0), (-1, 4), (5, 4)]
diamond = [(2, 0), (4, 2), (2, 4), (0, 2)]
touching = [(0, 0), (4, 0), (4, 4), (2, 0), (0, 4)]   # a vertex on a non-neighbour edge

for ring, points in [
        (square, [(0.5, 0.5), (1, 0.5), (0, 0), (1, 1), (2, 0.5), (-1.5, 0.5), (0.5, 1.5), (-0.25, -0.25),
                  (0.5, 0), (0.999, 0.001)]),
        (concave, [(2, 0.5), (2, 2), (1, 3), (3, 3), (2, 1), (3, 2.5), (1, 1), (-10, 1), (10, 2)]),
        (triangle, [(2, 1), (2, 3), (1, 1.5), (3, 2), (0.5, 0.25), (4, 3)]),
        (diamond, [(2, 2), (3, 3), (1, 1), (3.5, 2), (0.5, 0.5), (2, 4)]),
        (bow_tie, [(0.25, 0.5), (0.75, 0.5), (0.5, 0.25), (0.5, 0.75), (0.5, 0.5), (1, 0.5), (0, 0.5)]),
        (pentagram, [(2, 3), (2, 5), (0.5, 3.5), (3.5, 3.5), (1, 1), (3, 1), (2, 0.5), (-1, 4), (2, 4)]),
]:
    region = even_odd_region(ring)
    for p in points:
        rows.append(("contains", ring_text(ring), nums(p), int(region.covers(Point(p)))))

for ring in [square, concave, triangle, diamond, bow_tie, pentagram, touching]:
    rows.append(("self_inter", ring_text(ring), "-", int(not LinearRing(ring).is_simple)))

for ring, segments in [(square, [(0.5, 0.5, 0.75, 0.75), (0.5, 0.5, 2, 0.5), (-1, -1, 2, 2), (2, 0, 3, 1),
                                 (1, 1, 2, 2), (-1, 0, 2, 0)]),
                       (pentagram, [(2, 3, 2, 3.5), (2, 3, 2, 7), (-2, 0, -1, 1)])]:
    exterior = LinearRing(ring)
    for s in segments:
        rows.append(("crosses", ring_text(ring), nums(s), int(exterior.intersects(seg(s)))))

here = os.path.dirname(os.path.abspath(__file__))
with open(os.path.join(here, "plane_geometry.tsv"), "w") as out:
    import shapely
    out.write("# kind\tfigure\targument\texpected  (shapely %s)\n" % shapely.__version__)
    for row in rows:
        out.write("%s\t%s\t%s\t%d\n" % row)
