QELTA [
    Title: "QELTA Mezzanine Extensions"
    Name: mezz
    Version: 1.2.0
]
