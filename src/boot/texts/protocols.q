QELTA [
    Title: "QELTA Internet Protocols"
    Name: protocols
    Version: 1.71.0
]
