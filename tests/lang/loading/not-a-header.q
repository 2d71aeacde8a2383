qelta 5 6
