#!/usr/bin/env python3
"""Makes a screenshot PNG smaller: drops the two lowest bits of each colour (no visible change on
the game's pictures), drops an alpha channel that is opaque everywhere, and re-encodes each row
with the better of the Sub and Up filters at the strongest compression.
    docs/screens/shrink.py FILE.png ..."""
import struct
import sys
import zlib

def read(path):
    d=open(path,'rb').read(); assert d[:8]==b'\x89PNG\r\n\x1a\n'
    i=8; idat=b''; ihdr=None
    while i<len(d):
        n=struct.unpack('>I',d[i:i+4])[0]; t=d[i+4:i+8]; c=d[i+8:i+8+n]; i+=12+n
        if t==b'IHDR': ihdr=c
        elif t==b'IDAT': idat+=c
    w,h,bd,ct,_,_,il=struct.unpack('>IIBBBBB',ihdr); assert bd==8 and il==0
    bpp={2:3,6:4}[ct]; raw=zlib.decompress(idat); stride=w*bpp
    rows=[]; prev=bytearray(stride); p=0
    for y in range(h):
        f=raw[p]; line=bytearray(raw[p+1:p+1+stride]); p+=1+stride
        if f==1:
            for x in range(bpp,stride): line[x]=(line[x]+line[x-bpp])&255
        elif f==2:
            for x in range(stride): line[x]=(line[x]+prev[x])&255
        elif f==3:
            for x in range(stride): line[x]=(line[x]+((line[x-bpp] if x>=bpp else 0)+prev[x])//2)&255
        elif f==4:
            for x in range(stride):
                a=line[x-bpp] if x>=bpp else 0; b=prev[x]; c=prev[x-bpp] if x>=bpp else 0
                pa=abs(b-c); pb=abs(a-c); pc=abs(a+b-2*c)
                line[x]=(line[x]+(a if pa<=pb and pa<=pc else b if pb<=pc else c))&255
        rows.append(bytes(line)); prev=line
    return w,h,ct,bpp,rows
def write(path,w,h,ct,bpp,rows,drop_alpha):
    if ct==6 and drop_alpha:
        rows=[bytes(b for i,b in enumerate(r) if i%4!=3) for r in rows]; ct=2; bpp=3
    out=bytearray(); prev=bytes(w*bpp)
    for r in rows:
        # filter Up and Sub candidates; pick smaller abs sum
        up=bytes((r[x]-prev[x])&255 for x in range(len(r)))
        sub=bytes((r[x]-(r[x-bpp] if x>=bpp else 0))&255 for x in range(len(r)))
        cand=[(0,r),(1,sub),(2,up)]
        best=min(cand,key=lambda c: sum(v if v<128 else 256-v for v in c[1]))
        out.append(best[0]); out+=best[1]; prev=r
    def chunk(t,c): return struct.pack('>I',len(c))+t+c+struct.pack('>I',zlib.crc32(t+c)&0xffffffff)
    data=b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',struct.pack('>IIBBBBB',w,h,8,ct,0,0,0))+chunk(b'IDAT',zlib.compress(bytes(out),9))+chunk(b'IEND',b'')
    open(path,'wb').write(data)


for p in sys.argv[1:]:
    w, h, ct, bpp, rows = read(p)
    opaque = ct == 2 or all(r[i] == 255 for r in rows for i in range(3, len(r), 4))
    rows = [bytes((b & 0xFC) + 2 if bpp == 3 or i % 4 != 3 else b for i, b in enumerate(r)) for r in rows]
    write(p, w, h, ct, bpp, rows, opaque)
