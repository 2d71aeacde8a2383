QELTA [
    Title: "Draw System"
    Name: draw
    Version: 1.1.0
]
