#!/usr/bin/env python3
"""Federation net message records: the byte vectors of the record format,
written out by hand from the format's description, and an independent decoder
(python3 struct) that reads them back.

Writes net_records.txt, one record per line:
    stream|label|hex bytes|export key|type id|number|sender|payload
Records of one stream follow each other on one connection, so a class met
before is written by its class number alone. Classes are numbered in the
order they are met: the message class, its payload base, C_NetMessage, then
the payload record or the list (the list is numbered though it carries no
class information). The payload column holds the
decoded payload: an unsigned number in decimal, a double as its 16 hex digits
(IEEE 754, big-endian digits), a name and address as "name,address", a list
of type ids as "1,2,3" ("" when empty); a null pointer is a record with the
export key "null".

Run: python3 net_records.py > net_records.txt
"""
import struct
import sys

# ---------------------------------------------------------------- vectors

def pint(value):
    """Portable integer: signed size byte, then magnitude least significant first."""
    if value == 0:
        return bytes([0])
    magnitude = abs(value)
    body = b""
    while magnitude:
        body += bytes([magnitude & 0xFF])
        magnitude >>= 8
    size = len(body)
    return bytes([size if value > 0 else (256 - size)]) + body


def text(s):
    return pint(len(s)) + s.encode("latin-1")


CLASS_INFO = bytes([0, 0])  # tracking flag 0, class version 0

VECTORS = [
    # The first message of a freshly connected client, then a second one on
    # the same connection (number 1, sender 5).
    ("first-contact", "federate-data-first",
     bytes([0x00]) + bytes([0x01, 0x16]) + b"C_FederateBasicDataMsg" + CLASS_INFO
     + CLASS_INFO + CLASS_INFO + bytes([0x01, 0x03]) + bytes([0x00]) + bytes([0x00])
     + CLASS_INFO + bytes([0x01, 0x03]) + b"abc" + bytes([0x01, 0x09]) + b"127.0.0.1"),
    ("first-contact", "federate-data-second",
     bytes([0x00, 0x01, 0x03, 0x01, 0x01, 0x01, 0x05]) + bytes([0x01, 0x03]) + b"abc"
     + bytes([0x01, 0x09]) + b"127.0.0.1"),
    # A null pointer.
    ("null", "null-pointer", bytes([0xFF, 0x01])),
    # A subscription message with an empty list, then one listing 1, 2 and 3.
    ("subscriptions", "empty-list",
     bytes([0x00]) + bytes([0x01, 0x12]) + b"C_SubscriptionsMsg" + CLASS_INFO + CLASS_INFO
     + CLASS_INFO + bytes([0x01, 0x09, 0x00, 0x00]) + bytes([0x00, 0x00])),
    ("subscriptions", "three-types",
     bytes([0x00, 0x01, 0x09, 0x01, 0x01, 0x01, 0x02]) + bytes([0x01, 0x03, 0x00])
     + bytes([1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0])),
    # An unsubscription message after them: a new class (number 4, after the
    # message class, its base, C_NetMessage and the list) sharing their base.
    ("subscriptions", "unsubscribe-after-list",
     bytes([0x01, 0x04]) + bytes([0x01, 0x14]) + b"C_UnsubscriptionsMsg" + CLASS_INFO
     + bytes([0x01, 0x0A, 0x01, 0x02, 0x01, 0x02]) + bytes([0x01, 0x01, 0x00]) + bytes([5, 0, 0, 0])),
    # A TICK_FEDERATE message numbered 256 with the payload 1.0.
    ("tick", "tick-256-one",
     bytes([0x00]) + bytes([0x01, 0x11]) + b"C_TickFederateMsg" + CLASS_INFO + CLASS_INFO
     + CLASS_INFO + bytes([0x01, 0x01]) + bytes([0x02, 0x00, 0x01]) + bytes([0x00])
     + bytes([0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F])),
    # A kinematic message: only its first double travels.
    ("kinematic", "kinematic-time",
     bytes([0x00]) + bytes([0x01, 0x12]) + b"C_KinematicDataMsg" + CLASS_INFO + CLASS_INFO
     + CLASS_INFO + bytes([0x01, 0x04, 0x01, 0x07, 0x01, 0x02]) + CLASS_INFO
     + struct.pack("<d", 2.5)),
    # A PING_ACKNOWLEGDMENT message, then a SET_FEDERATE_ID message: two
    # classes that share the base of unsigned payloads, met once.
    ("unsigned", "ping-ack",
     bytes([0x00]) + bytes([0x01, 0x17]) + b"C_PingAcknowledgmentMsg" + CLASS_INFO + CLASS_INFO
     + CLASS_INFO + bytes([0x01, 0x06, 0x00, 0x01, 0x02]) + bytes([0x02, 0x34, 0x12])),
    ("unsigned", "set-id-after-ping-ack",
     bytes([0x01, 0x03]) + bytes([0x01, 0x12]) + b"C_SetFederateIdMsg" + CLASS_INFO
     + bytes([0x00, 0x01, 0x01, 0x00]) + bytes([0x04, 0xFF, 0xFF, 0xFF, 0xFF])),
]

# ---------------------------------------------------------------- decoder

# Export key -> (type id, payload kind).
KEYS = {
    "C_SetFederateIdMsg": (0, "uint"), "C_TickFederateMsg": (1, "double"),
    "C_KillFederateMsg": (2, "uint"), "C_FederateBasicDataMsg": (3, "federate"),
    "C_KinematicDataMsg": (4, "kinematic"), "C_PingRequestMsg": (5, "double"),
    "C_PingAcknowledgmentMsg": (6, "uint"), "C_TickCompletedMsg": (7, "uint"),
    "C_LeavingFederationMsg": (8, "uint"), "C_SubscriptionsMsg": (9, "list"),
    "C_UnsubscriptionsMsg": (10, "list"), }


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise ValueError("record cut short")
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def pint(self, width=4):
        (size,) = struct.unpack("<b", self.take(1))
        if abs(size) > width:
            raise ValueError("integer cannot be represented")
        magnitude = int.from_bytes(self.take(abs(size)), "little")
        return -magnitude if size < 0 else magnitude

    def text(self):
        return self.take(self.pint()).decode("latin-1")


class Stream:
    """Class numbering of one connection's reading archive."""

    def __init__(self):
        self.classes = []  # class number -> name of the class met

    def meet(self, name, reader):
        if name not in self.classes:
            self.classes.append(name)
            if (reader.pint(1), reader.pint()) != (0, 0):
                raise ValueError("unexpected class information")

    def record(self, data):
        r = Reader(data)
        number = r.pint()
        if number == -1:
            return r, ("null", "", "", "", "")
        if number == len(self.classes):
            key = r.text()
            if key not in KEYS:
                raise ValueError("unregistered class")
            self.classes.append(key)
            if (r.pint(1), r.pint()) != (0, 0):
                raise ValueError("unexpected class information")
        elif 0 <= number < len(self.classes) and self.classes[number] in KEYS:
            key = self.classes[number]
        else:
            raise ValueError("bad class number")
        type_id, kind = KEYS[key]
        self.meet("C_BaseNetMessage<%s>" % kind.replace("federate", "F").replace("kinematic", "K"), r)
        self.meet("C_NetMessage", r)
        header = (r.pint(), r.pint(), r.pint())
        if kind == "uint":
            payload = str(r.pint())
        elif kind == "double":
            payload = r.take(8)[::-1].hex().upper()
        elif kind == "federate":
            self.meet("FederateBasicData", r)
            payload = r.text() + "," + r.text()
        elif kind == "kinematic":
            self.meet("KinematicData", r)
            payload = r.take(8)[::-1].hex().upper()
        else:
            # The list takes the next class number, without class information.
            if "list" not in self.classes:
                self.classes.append("list")
            count = r.pint()
            if r.pint() != 0:
                raise ValueError("element version")
            payload = ",".join(str(v) for v in struct.unpack("<%dI" % count, r.take(4 * count)))
        return r, (key, header[0], header[1], header[2], payload)


def main():
    streams = {}
    out = sys.stdout
    for stream_name, label, data in VECTORS:
        stream = streams.setdefault(stream_name, Stream())
        reader, fields = stream.record(data)
        if reader.pos != len(data):
            raise ValueError("%s: %d bytes left over" % (label, len(data) - reader.pos))
        key, type_id, number, sender, payload = fields
        if key != "null" and KEYS[key][0] != type_id:
            raise ValueError("%s: type id does not match the class" % label)
        out.write("|".join([stream_name, label, data.hex(" ").upper(), key, str(type_id), str(number),
                            str(sender), payload]) + "\n")


if __name__ == "__main__":
    main()
